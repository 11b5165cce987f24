#pragma once

namespace tide {

// Before the first page comes the last, and after the last the first.
inline int WrapPage(int page, int pageCount) { return page < 0 ? pageCount - 1 : page >= pageCount ? 0 : page; }

}  // namespace tide

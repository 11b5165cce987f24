/*
 * Looks the provider up by type on each call and leaves it to the caller to handle null.
 */
#include "services/adverts/advert_provider.h"

#include "engine/scene/world.h"

namespace tide {

AdvertProvider* AdvertProvider::Find() {
    AdvertProvider* provider = World::Current().FindByType<AdvertProvider>();
    if (!provider) Log::ErrorOnce("The advert managers need an AdvertProvider in the scene, but there is none.");
    return provider;
}

}  // namespace tide

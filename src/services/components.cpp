/*
 * Hands the component types of the adverts, promotion and social services to the registry, in one
 * Add call for each group. The types are template arguments, so their headers are included here,
 * and a new component needs both its header and a place in a call.
 */
#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/adverts/admob_all_manager.h"
#include "services/adverts/admob_interstitial_manager.h"
#include "services/adverts/admob_manager.h"
#include "services/adverts/admob_rectangle_manager.h"
#include "services/adverts/admob_reward_manager.h"
#include "services/adverts/interlude_card.h"
#include "services/adverts/offline_adverts.h"
#include "services/promotion/more_game_view.h"
#include "services/promotion/ones_company_rectangle.h"
#include "services/promotion/own_company_ads_circulation.h"
#include "services/social/local_game_services.h"
#include "services/social/social_manager.h"

namespace tide {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<OfflineAdverts, InterludeCard, AdMobManager, AdMobInterstitialManager, AdmobRectangleManager,
                 AdmobRewardManager, AdmobAllManager>();
    // URLManager comes with the header of MoreGameView.
    registry.Add<OwnCompanyAdsCirculation, MoreGameView, URLManager, OnesCompanyRectangle>();
    // GooglePlayGameManager is implemented beside SocialManager.
    registry.Add<LocalGameServices, GooglePlayGameManager, SocialManager>();
}

}  // namespace tide

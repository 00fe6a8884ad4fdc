/*
 * Owns the rules objects in one tuple and hands each out by its type through
 * Logic<Rules>::Instance. They are all built together on the first call of LogicMng::Instance, and
 * Init later starts most of them in a fixed order. Keeping the tuple here spares users of the
 * header the includes of every rules class. A new class needs an entry in the tuple and an
 * instantiation below, plus a line in Init if it has start-up work.
 */
#include "play/LogicMng.h"

#include <tuple>

#include "data/remote/RemoteConfigLogic.h"
#include "live/pass/BattlePassLogic.h"
#include "live/wordday/WordDayLogic.h"
#include "play/levels/InfinityLogic.h"
#include "play/levels/LevelDiffAutoAdaptor.h"
#include "play/levels/LevelStatLogic.h"
#include "play/levels/PlayerStatLogic.h"
#include "progression/cards/CardMngLogic.h"
#include "progression/goals/AchievementLogic.h"
#include "services/account/AccountLogic.h"
#include "services/account/CloudSaveLogic.h"
#include "services/consent/AllowTrackingLogic.h"
#include "services/consent/GDPRLogic.h"
#include "services/update/UpdateLogic.h"
#include "shop/ads/AdLogic.h"
#include "shop/ads/ISImpressionLevelRevenueLogic.h"
#include "shop/store/IAPLogic.h"

struct LogicMng::Logics {
  std::tuple<RemoteConfigLogic, AdLogic, LevelDiffAutoAdaptor, ISImpressionLevelRevenueLogic, LevelStatLogic,
             GDPRLogic, IAPLogic, PlayerStatLogic, UpdateLogic, AchievementLogic, CardMngLogic,
             BattlePassLogic, WordDayLogic, AllowTrackingLogic, CloudSaveLogic, AccountLogic, InfinityLogic>
      all;
};

template <class Rules>
Rules& Logic<Rules>::Instance() {
  // Lookup by type compiles only if the class stands in the tuple exactly once. A rules
  // constructor must not call Instance, as the static LogicMng is still being built at that point.
  return std::get<Rules>(LogicMng::Instance().logics_->all);
}

// The body of Instance is visible in this file alone, so other files need these instantiations to
// link against.
template class Logic<RemoteConfigLogic>;
template class Logic<AdLogic>;
template class Logic<LevelDiffAutoAdaptor>;
template class Logic<ISImpressionLevelRevenueLogic>;
template class Logic<LevelStatLogic>;
template class Logic<GDPRLogic>;
template class Logic<IAPLogic>;
template class Logic<PlayerStatLogic>;
template class Logic<UpdateLogic>;
template class Logic<AchievementLogic>;
template class Logic<CardMngLogic>;
template class Logic<BattlePassLogic>;
template class Logic<WordDayLogic>;
template class Logic<AllowTrackingLogic>;
template class Logic<CloudSaveLogic>;
template class Logic<AccountLogic>;
template class Logic<InfinityLogic>;

LogicMng::LogicMng() : logics_(std::make_unique<Logics>()) {}

// Defined here because unique_ptr needs the complete Logics type to delete it.
LogicMng::~LogicMng() = default;

LogicMng& LogicMng::Instance() {
  static LogicMng instance;
  return instance;
}

// The order fixes that of the high-priority listeners: the last to register runs first.
void LogicMng::Init() {
  // AdLogic, ISImpressionLevelRevenueLogic, GDPRLogic and UpdateLogic get no call here; this class
  // only constructs them.
  RemoteConfigLogic::Instance().Init();
  IAPLogic::Instance().Init(false);
  LevelDiffAutoAdaptor::Instance().Init();
  LevelStatLogic::Instance().Init();
  PlayerStatLogic::Instance().Init();
  AchievementLogic::Instance().Init();
  CardMngLogic::Instance().Init();
  BattlePassLogic::Instance().Init();
  AllowTrackingLogic::Instance().Init();
  CloudSaveLogic::Instance().Init();
  AccountLogic::Instance().Init();
  WordDayLogic::Instance().Init();
  InfinityLogic::Instance().Init();
}

void LogicMng::Update() { AccountLogic::Instance().Update(); }

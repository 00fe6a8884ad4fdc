#pragma once

// What a guide explains; the number is GuideModule's parameter.
enum class GuideKind {
  FirstLevels,
  Error,
  ButterFly,
  GoldLevel,
  Board,
  RaceButton,
  RaceRanking,
  ChangeNickName,
  RaceProgress,
  RaceLeague,
  TwoBoard,
  RaceHonor,
  BuyCardPack,
  RaceSpin,
  PassFreeReward,
  PassGoldenTicket,
  CardMenu,
  CardShards,
};

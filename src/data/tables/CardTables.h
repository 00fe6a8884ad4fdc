#pragma once

#include "data/tables/GameTable.h"
#include "data/tables/TableBase.h"

struct CardsElement : ElementBase {
  int Id = 0;
  int CardGrade = 0;
  int CardFrom = 0;
  std::string CardName;
  int GroupId = 0;
  std::string GroupName;
  std::string CardDesc;
  int FragmentNum = 0;
  int ExchangeNum = 0;
  int GroupEffect = 0;
  int GroupEffectNum = 0;
  std::string GroupEffectDesc;
  std::string PicName;
  MEMBERS(CardsElement, Id, CardGrade, CardFrom, CardName, GroupId, GroupName, CardDesc, FragmentNum,
          ExchangeNum, GroupEffect, GroupEffectNum, GroupEffectDesc, PicName);
};
using CardsTable = Table<CardsElement>;

// The rules of a pack, by the number of packs bought.
struct BuyCardElement : ElementBase {
  int BuyTime = 0;
  float CardProportion = 0;
  int LowestChance = 0;
  MEMBERS(BuyCardElement, BuyTime, CardProportion, LowestChance);
};
using BuyCardTable = Table<BuyCardElement>;

// The sequence in which chapters hand out cards; card 0 is a random earlier one.
struct CardOrderElement : ElementBase {
  int Id = 0;
  int GroupId = 0;
  int GroupSort = 0;
  int CardId = 0;
  MEMBERS(CardOrderElement, Id, GroupId, GroupSort, CardId);
};
using CardOrderTable = Table<CardOrderElement>;

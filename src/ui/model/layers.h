#pragma once

// The sorting orders at which screens are pushed. One that is opened from a screen at or above its layer is drawn just
// above that screen instead.
namespace spades::Layers {

constexpr int OfTemplate = 0;
constexpr int Game = 1;
constexpr int Welcome = 100;
constexpr int Bid = 110;
constexpr int RoundResults = 200;
constexpr int Menu = 210;
constexpr int AboveMenu = 211;
// Settings, goals, the score and the nil popups.
constexpr int TablePopup = 240;
constexpr int Message = 250;
constexpr int WandInfo = 252;
constexpr int Disconnect = 252;
constexpr int NoMagicWands = 253;
// Statistics, languages, the rules and the campaign promotion.
constexpr int SettingsPage = 260;
constexpr int Themes = 260;
constexpr int Purchase = 261;
constexpr int Store = 270;
constexpr int Tooltip = 270;
constexpr int PointingHand = 271;
constexpr int AboveStore = 271;
constexpr int FortuneWheel = 280;
constexpr int NewBackground = 290;
constexpr int BuyAvatar = 400;
constexpr int EndScore = 1020;
constexpr int LevelUp = 1040;
constexpr int Leagues = 1100;
constexpr int LeaguePlayer = 1101;
constexpr int LeaguesInfo = 1110;
constexpr int LeaguePromotion = 1130;
constexpr int Profile = 1500;
constexpr int UserName = 1510;
constexpr int Country = 1520;
constexpr int AvatarSelection = 1530;
constexpr int RateUs = 2000;
constexpr int DeveloperGate = 4999;

} // namespace spades::Layers

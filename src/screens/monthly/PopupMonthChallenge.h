// The monthly challenge board: the current year and the two before it, each with a button per month
// (its short name and its cup), up to the row of three holding the current month; choosing a month
// makes it the calendar's month.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "progress/saved/ValuePorts.h"
#include "progress/scores/ILevelScores.h"
#include "screens/daily/CupViews.h"
#include "screens/popups/Popup.h"
#include "widgets/pool/ObjPooler.h"
#include "widgets/pool/Pooler.h"

namespace onestroke {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class PacksColorStore;
class UiColorPainter;

using MonthClick = std::function<void(const DateTime&)>;

// One month: a card with its cup and the days won ("7/31") and, on a coloured strip, its short name in
// the ink that reads best on that colour; a future month is drawn invisible and takes no tap. Pooled.
class BtnMonth : public ComponentOf<BtnMonth, ObjPooler> {
 public:
  ILevelScores* _levelScoreStore = nullptr;
  ui::Image* ContainerBG = nullptr;
  ui::Image* bottomBG = nullptr;
  CupViews* cupViews = nullptr;
  ui::Text* txtMonth = nullptr;
  ui::Text* txtDaysWon = nullptr;
  ui::Button* button = nullptr;
  UiColorPainter* painter = nullptr;  // keeps ContainerBG in the card colour; told its alpha

  DateTime month;  // the 1st of the month
  Color colorBg;
  MonthClick monthClickEvent;
  bool isFutureMonth = false;

  void Setup(const DateTime& firstDay, Color color, bool future, MonthClick click);
  void RefreshView();
  void ClickMonth();

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Subscription _clicked;
};

// One year: its number and its month buttons, three a row. Pooled.
class YearBoard : public ComponentOf<YearBoard, ObjPooler> {
 public:
  ILevelScores* _levelScoreStore = nullptr;
  ui::Text* txtYear = nullptr;
  Entity* containerTF = nullptr;  // its layout puts three buttons a row
  const PacksColorStore* _packsColorStore = nullptr;
  BtnMonth* monthTemplate = nullptr;  // hidden
  DateTime year;                      // a date within the year shown
  MonthClick monthClickEvent;

  void Setup(const DateTime& dateInYear, MonthClick click);
  void RefreshView();
  std::vector<BtnMonth*> Months() const;
  // The board's height for its rows of months (it sizes itself at each refresh).
  float heightForRows(int rows) const;

  float headerHeight = 110;  // canvas units
  float rowHeight = 330;     // a month button and the gap under it

  void RequiredBindings(BindingCheck& check) const override;
  void OnCloned(const CloneMap& map) override;

 private:
  mutable Pooler _pooler;
};

class PopupMonthChallenge : public ComponentOf<PopupMonthChallenge, Popup> {
 public:
  Entity* containerTF = nullptr;
  YearBoard* yearBoardTemplate = nullptr;  // hidden
  int yearCountShow = 3;
  IValueRef<DateTime>* currentMonth = nullptr;
  IValueRef<DateTime>* currentDay = nullptr;
  Event<> monthSelectedEvent;

  void Open() override;
  void RefreshListYeaUI() { ShowListYear(); }
  void ShowListYear();
  // The month becomes the calendar's, with its last day selected; then monthSelectedEvent.
  void SelectMonth(const DateTime& month);
  std::vector<YearBoard*> Years() const;

  void RequiredBindings(BindingCheck& check) const override;
  void OnEnable() override;  // a new language renames the months
  void OnDisable() override;

 private:
  mutable Pooler _pooler;
  Subscription _languageChanged;
};

}  // namespace onestroke

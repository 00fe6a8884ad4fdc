/*
 * Binds the help screen's widgets; Swipe is looked up at "Pager", so swiping and paging share that
 * node.
 */
#pragma once

#include "ui/CtrlMoveing.h"
#include "ui/DotUI.h"
#include "ui/UIPanel.h"

class HelpView : public UIPanel {
 public:
  WIDGET(Button, Close);
  WIDGET(Button, Left);
  WIDGET(Button, Right);
  WIDGET(Text, Title);
  WIDGET(RecycleList, Pager);
  WIDGET_AT(CtrlMoveing, Swipe, "Pager");
  WIDGET(Node, PointParent);
  WIDGET(DotUI, PointItem);
};

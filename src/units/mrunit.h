// The unit converter's window, "Unit Converter / Data Table": a document
// window of fixed size whose controls are one page (units/converterpage.h).
// One window at a time; its close box discards it with everything it
// shows, and the next request builds it afresh.
#pragma once

#include "page/pagewindow.h"
#include "units/converterpage.h"

class mrunit : public page::PageWindow<ConverterPage> {
 public:
  mrunit();

  // File > "Close Window": closes the converter as its close box does.
  bool FileCloseWindow_Action();

  // Opening empties the result panel.
  void onOpen() override;

 protected:
  void bindMenuCommands() override;
};

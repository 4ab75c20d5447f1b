#pragma once
#include "ui/backstage/ContextoBackstage.h"

#include <QtGlobal>

class BarraCinta;
class QWidget;

// Makes the backstage's security and database pages. The main window asks
// for them again on every load (after each login or company change), so
// their buttons follow the rights of the user logged in then.
class PaginasBackstage {
 public:
  // The window of page `pagina`, or nullptr when this part has none for it.
  static QWidget* crear(qint32 pagina, BarraCinta* barra, const ContextoBackstage& contexto);
};

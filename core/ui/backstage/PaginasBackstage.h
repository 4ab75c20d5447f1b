#pragma once
#include "ui/backstage/ContextoBackstage.h"

class BarraCinta;

// Gives the ribbon's backstage its security and database pages. Each is
// made again whenever the ribbon is rebuilt (after every login or company
// change), so its buttons follow the rights of the user logged in then.
class PaginasBackstage {
 public:
  static void instalar(BarraCinta& barra, const ContextoBackstage& contexto);
};

#pragma once
#include <QString>

// Who and where a save of sale lines runs for: the company, branch and
// inventory every stored row belongs to, and the user and workstation a
// removed line and the removal log are signed with.
struct ContextoGuardadoRenglones {
  QString idCompania = QStringLiteral("DEF");
  QString idSedeCompania = QStringLiteral("DEF");
  QString Inv = QStringLiteral("DEF");
  QString idUsuario;
  QString idEstacion;
};

#pragma once
#include <QList>
#include <QString>

#include "seguridad/EntradaMarcable.h"

// One user as the users card shows and stores it. An empty salesperson
// means "(Todos)": the user's selling is not limited.
struct DatosUsuarioFicha {
  QString idUsuario;
  QString Descripcion;
  QString idGrupo;
  QString AsignarVendedor;
  QString email;
  bool PermitirAcceso = true;
  bool RecibeEmailGerencial = false;
  bool RecibeCopiaDeEmailEnviados = false;
  bool FijarEnPuntosVelmoraWEB = false;
  // A new user's first password, as the administrator typed it; never
  // stored as it stands and never read back.
  QString claveInicial;
  // Marked: the user is restricted to that branch (claves: company, branch).
  QList<EntradaMarcable> sucursales;
  // Marked: the web-service point is assigned to the user (claves: point).
  QList<EntradaMarcable> puntos;
};

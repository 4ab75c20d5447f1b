#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "traslados/RegistroTraslado.h"

// The header of a transfer as the window hands it to the posting: the
// author is always the logged-in user, never a typed code. The posting
// fills the number and marks it valid.
struct CabeceraTraslado {
  qint32 idTraslado = 0;  // out
  QString idUsuario;
  bool Valido = false;  // out
  QDateTime Fecha;
  QString Observaciones;
  bool Anulado = false;
  QString DBDestino;  // the external database chosen; empty otherwise
  bool Diferido = false;

  RegistroTraslado Registro() const {
    RegistroTraslado r;
    r.idUsuario = idUsuario;
    r.FechaCreacion = Fecha;
    r.Observaciones = Observaciones;
    r.Anulado = Anulado;
    r.DBDestino = DBDestino;
    r.Diferido = Diferido;
    return r;
  }
  void Adoptar(const RegistroTraslado& r) {
    idTraslado = r.idTraslado;
    Valido = r.MovimientoRealizado;
  }
};

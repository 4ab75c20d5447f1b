#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One order as the browser lists it.
struct FilaBrowseServicio {
  qint32 idOrden = 0;
  bool abierto = false;  // a NULL mark is not open
  bool cerrado = false;
  QDateTime fechaCreacion;
  QString idCliente;
  QString nombreCliente;
  QString idPaciente;
  QString estadoCliente;
  QString visitador;
  QDateTime fechaVisita;

  // The row's colour: an order that is not open, or one that is closed
  // (which wins: an order both not open and closed shows as closed).
  enum class Color { Ninguno, NoAbierto, Cerrado };
  Color color() const { return cerrado ? Color::Cerrado : (!abierto ? Color::NoAbierto : Color::Ninguno); }
};

#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <array>

#include "MargenesPagina.h"
#include "SeccionesPlantilla.h"

class clsRecordset;

// What one text printer keeps between its calls, and what reading a
// template and composing a document read and write.
struct EstadoImpresoraTexto {
  static constexpr int kValoresEspeciales = 21;
  static constexpr int kFunciones = 20;

  // The tag word of each printer function; empty for those without one.
  std::array<QString, kFunciones> NombresFunciones;

  // The last template loaded whole.
  SeccionesPlantilla Plantilla;
  QList<QPair<QString, QString>> AtributosDetalle;
  bool ExtendidoVertical = false;
  int Columnas = 1;

  QString NombreDocumento;
  QString NombreCompania;
  QString FechaImpresion;

  // The caller's; the printer only reads it (and moves through its rows).
  clsRecordset* Registros = nullptr;

  MargenesPagina Pagina;
  int LineasCuerpo = 60;
  // One page being composed.
  QList<QByteArray> BufferEncabezado;
  QList<QByteArray> BufferCuerpo;
  QList<QByteArray> BufferPie;

  std::array<QString, kValoresEspeciales> ValoresEspeciales;
  QByteArray CaracterIdentar = QByteArray(" ");
  // The bytes every print job starts with.
  QByteArray SecuenciaInicio;
};

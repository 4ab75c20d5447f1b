#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One row of Items as the item card reads and writes it.
struct DatosItem {
  // Item types.
  static constexpr qint32 kArticulo = 0;
  static constexpr qint32 kCompuesto = 1;
  static constexpr qint32 kServicio = 2;

  QString idItem;
  QString Descripcion;
  QString Descripcion2;
  QString idMarca = QStringLiteral("DEF");
  QString idDepartamento = QStringLiteral("DEF");
  bool UsoInterno = false;
  qint32 OrigenItem = 0;  // 0 national, 1 imported
  qint32 TipoItem = kArticulo;
  bool Activo = true;
  QString idPatron;  // empty: no size pattern ("(Normal)")
  bool ModificarDescripcion = false;
  bool RequiereSeriales = false;
  bool Inventariar = true;
  bool Oculto = false;
  qint32 ClaseI = 0;
  Monto Contenido = Monto(1);
  QString RotuloContenido = QStringLiteral("und");
  Monto GradoAlcoholico;  // stored only above 0
  Monto IAL;              // stored only above 0
  QString ReferenciaFabrica;
  bool Exento = false;
  QString Color;  // empty: no colour
  Monto FactorCambioUtilizado;
  qint32 UsarPatronDesde = 0;
  qint32 UsarPatronHasta = 0;
};

// Greatest lengths of the item's text columns, as the database defines them.
struct LongitudesItem {
  int Descripcion = 0;
  int Descripcion2 = 0;
  int ReferenciaFabrica = 0;
};

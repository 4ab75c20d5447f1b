#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One panel row as the button editor keeps it. A folder has no item and
// none of the item columns (unit, list, warehouse, kitchen areas).
struct DatosBotonEditor {
  qint32 idCategoria = 0;
  QString idAmbiente;
  qint32 Padre = 0;
  bool Carpeta = false;
  QString idItem;
  // Empty: no fixed price list.
  QString idLista;
  QString idDeposito;
  // Empty: the unit is asked when the line is made.
  QString idUnidad;
  QString Nombre;
  QString Descripcion;
  bool Activo = true;
  // A clip-art number (0 none) or a picture of the image store (0 none); a
  // stored picture wins over a clip-art number.
  qint32 Galeria = 0;
  qint32 ImagenAlmacen = 0;
  QStringList Comanderas;
  QStringList Variantes;
};

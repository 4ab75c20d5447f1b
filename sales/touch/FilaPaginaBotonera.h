#pragma once
#include <QString>
#include <QtGlobal>

// One row of a panel page as the panel draws it.
struct FilaPaginaBotonera {
  qint32 idCategoria = 0;
  bool Activo = false;
  QString idLista;
  QString idItem;
  QString Nombre;
  QString Descripcion;
  QString Orden;
  bool vCustom = false;
  qint32 PunteroImagen = 0;
  // PunteroImagen names a picture of the image store (else a clip-art one).
  bool ImagenAlmacen = false;

  bool EsCarpeta() const { return idItem.isEmpty(); }
};

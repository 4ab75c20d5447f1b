#pragma once
#include <QImage>
#include <QString>

class clsZelImagenes;
class IVentanaConImagen;

// The two windows the image store opens, which the windows' layer of this
// library installs: the acquisition window over one picture and the
// browser of every picture of a record. Until they are installed neither
// opens and nothing changes.
class IVentanasImagenes {
 public:
  virtual ~IVentanasImagenes();

  // The acquisition window over imagen for the record window ventana:
  // true when the user changed the picture, which imagen then holds (a null
  // image: the picture was removed).
  virtual bool FormularioImagen(IVentanaConImagen* ventana, QImage& imagen);
  // The browser of the pictures tienda keeps for the record (idOrigenN when
  // not 0, else idOrigen) under its origin and module; permitirEdicion is
  // the caller's right to change them. The id chosen, 0 when none.
  virtual int FormExaminarImagen(clsZelImagenes& tienda, const QString& idOrigen, int idOrigenN,
                                 bool permitirEdicion);
};

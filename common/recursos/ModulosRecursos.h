#pragma once
#include "ZelVuzazirExport.h"

#include <QImage>
#include <QString>

#include "recursos/TablaImagenes.h"

// The modules whose resources the program reads, by handle. A module's
// resources are the Qt resources its library registers under ":/<module>",
// laid out the same way in every module:
//   cadenas.tsv                 numbered texts (as the string tables)
//   imagenes.tsv                numbered pictures through the icon theme
//   bitmaps/<n>.<ext>, iconos/<n>.<ext>, cursores/<n>.<ext>   picture files
//   datos/<TYPE>/<n>            raw data of a type ("CUSTOM" and others)
// <module> is the library's file name without "lib", folder and suffixes,
// in lower case ("libZel_Vuzazir.so" -> "zel_vuzazir"). Handles are never 0
// and never reused; 0 means "no module". Only the program's own libraries
// (its folder and below) are loaded, since loading runs the library's code.
class ZEL_VUZAZIR_EXPORT ModulosRecursos {
 public:
  enum class Clase { Bitmap, Icono, Cursor };

  static QString nombreModulo(const QString& rutaBiblioteca);

  // Loads the library and returns its handle; loading one library again
  // gives the same handle and counts one more user. On failure 0, with error
  // (ErrorVB::kAccesoDenegado outside the program's folder,
  // kFormatoNoValido when it does not load) and the loader's detail.
  static qint32 cargarBiblioteca(const QString& ruta, int& error, QString& detalle);

  // A module whose resources are already in the process (the program
  // itself, a linked library): ":/<nombre>", or the folder raiz.
  static qint32 registrar(const QString& nombre, const QString& raiz = QString());

  // This library's own resources; this handle is never freed.
  static qint32 propio();

  // One user less; the last one unloads the library, and data handed out of
  // it is gone. False for a handle that is not a module.
  static bool liberar(qint32 h);
  static bool valido(qint32 h);
  static QString raiz(qint32 h);

  // Text number `numero` of the module's table; false when it has none.
  static bool cadena(qint32 h, int numero, QString& texto);

  // A picture file of that number and kind, or empty.
  static QString archivoImagen(qint32 h, Clase clase, int numero);
  // The picture from its file, else from the module's picture table; null
  // when there is neither.
  static QImage imagen(qint32 h, Clase clase, int numero,
                       TablaImagenes::Forma forma = TablaImagenes::Forma::Bitmap);

  // Raw data number `numero` of type `tipo`: the address stays valid while
  // the module stays loaded. False (and p null, n 0) when there is none or
  // the type is not a plain name.
  static bool datos(qint32 h, int numero, const QString& tipo, const uchar*& p, qint64& n);
};

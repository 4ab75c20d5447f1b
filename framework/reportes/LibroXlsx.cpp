/*
 * Owns an xlsxwriter workbook from its creation to its close. Abrir makes the workbook, its sheet
 * and the bold format; the caller writes through the handles, then passes its first error to
 * Cerrar. A non-null libro_ means the workbook is still open, and the destructor relies on that to
 * discard an unfinished one.
 */
#include "reportes/LibroXlsx.h"

#include <QFile>

#include "reportes/CarpetaExportaciones.h"

LibroXlsx::~LibroXlsx() {
  if (!libro_) return;
  // Closing frees the workbook but also writes the file, so the file is removed afterwards.
  workbook_close(libro_);
  QFile::remove(ruta_);
}

bool LibroXlsx::Abrir(const QString& ruta, const QString& titulo, const QString& autor, const QString& hoja,
                      QString* error) {
  auto fallo = [error](const QString& e) {
    if (error) *error = e;
    return false;
  };
  ruta_ = ruta;
  const QByteArray archivo = QFile::encodeName(ruta);
  const QString carpeta = CarpetaExportaciones::Ruta();
  // Kept in a member because the library holds on to the pointer until the workbook is closed.
  temporal_ = QFile::encodeName(carpeta);
  lxw_workbook_options opciones{};
  // The library's own scratch files stay in the private folder too.
  opciones.tmpdir = carpeta.isEmpty() ? nullptr : temporal_.data();
  libro_ = workbook_new_opt(archivo.constData(), &opciones);
  if (!libro_) return fallo(QStringLiteral("no se pudo crear el archivo"));

  QByteArray tituloUtf8 = titulo.toUtf8();
  QByteArray autorUtf8 = autor.toUtf8();
  lxw_doc_properties propiedades{};
  propiedades.title = tituloUtf8.data();
  propiedades.author = autorUtf8.data();
  workbook_set_properties(libro_, &propiedades);

  const QByteArray nombreHoja = hoja.toUtf8();
  hoja_ = workbook_add_worksheet(libro_, nombreHoja.constData());
  if (!hoja_) {
    workbook_close(libro_);
    libro_ = nullptr;
    QFile::remove(ruta_);
    return fallo(QStringLiteral("nombre de hoja no válido"));
  }
  negrita_ = workbook_add_format(libro_);
  format_set_bold(negrita_);
  return true;
}

bool LibroXlsx::Cerrar(lxw_error escritura, QString* error) {
  if (!libro_) return false;
  const lxw_error cierre = workbook_close(libro_);
  // The close has freed the workbook whatever it returned. Clearing the pointer keeps the
  // destructor from closing it again and deleting a finished file.
  libro_ = nullptr;
  const lxw_error e = escritura != LXW_NO_ERROR ? escritura : cierre;
  if (e != LXW_NO_ERROR) {
    QFile::remove(ruta_);
    if (error) *error = QString::fromUtf8(lxw_strerror(e));
    return false;
  }
  QFile::setPermissions(ruta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
}

#pragma once
#include <QByteArray>
#include <QString>

#include <xlsxwriter.h>

// A workbook being written: the file, with the library's scratch files in
// the private export folder, its title and author, and one sheet whose name
// the workbook accepts. Cerrar reports the first fault; a workbook that
// failed, or that goes without being closed, leaves no file behind.
class LibroXlsx {
 public:
  LibroXlsx() = default;
  LibroXlsx(const LibroXlsx&) = delete;
  LibroXlsx& operator=(const LibroXlsx&) = delete;
  ~LibroXlsx();

  // False (with the reason in *error) when the file or the sheet cannot be
  // made. hoja is the sheet's name as NombreHojaValido left it.
  bool Abrir(const QString& ruta, const QString& titulo, const QString& autor, const QString& hoja,
             QString* error);

  lxw_workbook* Libro() const { return libro_; }
  lxw_worksheet* Hoja() const { return hoja_; }
  // Bold, for the header row.
  lxw_format* Negrita() const { return negrita_; }

  // Closes the workbook. escritura is the first fault of the writes (or
  // none); with it, or with a fault of the close itself, the file is
  // removed and the library's text goes to *error. A finished file is left
  // readable by its owner only.
  bool Cerrar(lxw_error escritura, QString* error);

 private:
  QString ruta_;
  QByteArray temporal_;
  lxw_workbook* libro_ = nullptr;
  lxw_worksheet* hoja_ = nullptr;
  lxw_format* negrita_ = nullptr;
};

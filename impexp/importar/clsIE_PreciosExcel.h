#pragma once
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

#include "hojas/HojaCalculo.h"
#include "importar/EntornoPreciosExcel.h"
#include "importar/IClaseImportar.h"
#include "importar/PosteoPreciosExcel.h"
#include "importar/typeRenglonExcel.h"

class clsDB;

// The importer behind "Datos desde Hoja de Excel": a price list kept in a
// workbook of fixed layout updates the cost and price of the items it names
// and creates the items it does not find. Procesar reads and matches the
// rows and opens the review; the review's "Proceder" calls Iniciar, which
// asks every question first and then posts everything in one transaction,
// on a connection of its own away from the user's thread.
class clsIE_PreciosExcel : public IClaseImportar {
 public:
  static constexpr qint32 kPermisoCrearItems = 454;
  static constexpr qint32 kPermisoCodigoNuevo = 455;
  static constexpr qint32 kPermisoAsociar = 456;
  static const QString kProducto;  // "Velmora": the title of its messages

  // On the program's database and settings; null when no session is open.
  static std::unique_ptr<clsIE_PreciosExcel> Crear();
  // On a given database object and settings. The rights are read here.
  clsIE_PreciosExcel(clsDB& db, EntornoPreciosExcel entorno);
  ~clsIE_PreciosExcel() override;

  void RutaArchivo(const QString& ruta) { ruta_ = ruta; }

  // Asks whether to include the data, writes the workbook (the current
  // items from row 5 when asked) into the data folder's "Exportar/" and
  // opens it with the desktop's program for spreadsheets. True when the
  // workbook was written and handed to that program.
  bool AbrirPlantilla(const QString& rutaPlantilla, const QString& carpetaDatos);
  // How a written workbook is opened (the desktop's program by default).
  using AbrirDocumento = std::function<bool(const QString& ruta)>;
  static void EstablecerAbrirDocumento(AbrirDocumento abrir);

  // Reads RutaArchivo, matches the rows and shows the review; true when the
  // review was shown. False, with the reader's message shown, when the file
  // cannot be read, and when the matching failed.
  bool Procesar();
  // The rows of a sheet already read, matched (what Procesar does between
  // reading and the review).
  bool CargarHoja(const HojaCalculo::Resultado& hoja);
  bool Asociar();

  const QVector<typeRenglonExcel>& Renglones() const { return filas_; }
  // What the last posting did (its counts and failure).
  const PosteoPreciosExcel::Resultado& UltimoPosteo() const { return ultimo_; }

  // IClaseImportar
  bool Iniciar(IVentanaImportar& ventana) override;
  int NumeroRenglones() const override { return static_cast<int>(filas_.size()); }
  int NumeroNuevos() const override { return nuevos_; }
  int NumeroAsociados() const override { return asociados_; }
  Renglon RenglonRevision(int n) const override;
  void DeterminarAtributosMenu(int n, bool& asociar, bool& quitarAsociacion, bool& codigoNuevo) override;
  // This importer's rows are not linked by hand: nothing changes.
  bool AsignarItem(int, const QString&) override { return false; }
  bool AsignarNuevoItem(int, const QString&) override { return false; }

 private:
  // Every question of a posting, before it begins: the departments of the
  // new items, the foreign currency's factor, the rights of each direction
  // of price and cost. False when the posting must not start.
  bool Preparar(PosteoPreciosExcel::Preparacion& p);

  clsDB& db_;
  EntornoPreciosExcel e_;
  QString ruta_;
  QVector<typeRenglonExcel> filas_;
  qint32 nuevos_ = 0;
  qint32 asociados_ = 0;
  bool permiso454_ = false;
  bool permiso455_ = false;
  bool permiso456_ = false;
  PosteoPreciosExcel::Resultado ultimo_;
};

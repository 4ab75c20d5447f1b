#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "ajustes/ConteoCargado.h"
#include "ajustes/PaseHojaConteo.h"
#include "ajustes/RenglonHojaConteo.h"
#include "ajustes/TomasInventario.h"

class clsDB;

// Physical counts through a spreadsheet. `AbrirPlantilla` writes a new count
// workbook (our heading in rows 1 to 4; from row 5, when the user wants it,
// the inventory's countable items: code in column A as text, description in
// column E) and opens it with the desktop's spreadsheet program. A load reads
// such a workbook back: `rutaArchivo`, then `Procesar` (reads the .xlsx or
// .xls file and checks every code against the inventory), then, when that
// gave true, `Iniciar` (adds the counts to the area in one transaction).
//
// A load only adds: the counts already in the area, of this station or any
// other, stay, and a code written on two rows adds up. One row that cannot
// be counted refuses the whole file, named by its sheet row, with nothing
// written. Each file is kept by the SHA-256 of its bytes in the inventory's
// register of applied sheets, so the same file is never applied twice.
//
// Every operation needs the adjustments right (20057), checked here. The
// questions come before any transaction; messages through ServicioMensajes,
// after the commit.
class clsIE_TomaFisicaInventario {
 public:
  static constexpr qint32 kPermiso = 20057;
  static constexpr int kLargoArchivo = 255;

  // The caption that shows a long operation's progress (the count areas
  // window's); nothing when empty.
  using Progreso = std::function<void(const QString& texto)>;
  // Opens a written workbook with the program the desktop has for it; false
  // when none could be started.
  using AbrirArchivo = std::function<bool(const QString& ruta)>;
  // The desktop's own opener (QDesktopServices).
  static AbrirArchivo AbrirConEscritorio();

  // One sheet row as read and checked: the code (the item's stored code once
  // checked), the counts of columns B and C, the units they go to and the
  // area, warehouse and lot of the load.
  struct RenglonTomaFisica {
    int Fila = 0;
    QString Codigo;
    std::optional<Monto> Cantidad;
    std::optional<Monto> Empaques;
    QString UnidadPrincipal;
    QString UnidadEmpaque;
    QString Area;
    QString Deposito;
    QString Capa;
  };

  // `inventario` empty: the company's current one. `usuario` empty: the
  // logged-in user.
  explicit clsIE_TomaFisicaInventario(clsDB& db, QString inventario = {}, QString usuario = {});

  // Held for the caller; no operation here reads them.
  bool PermisoCrearCodigos() const { return permisoCrearCodigos_; }
  void PermisoCrearCodigos(bool v) { permisoCrearCodigos_ = v; }
  bool PermisoNombreCrearCodigos() const { return permisoNombreCrearCodigos_; }
  void PermisoNombreCrearCodigos(bool v) { permisoNombreCrearCodigos_ = v; }
  bool PermisoReasignar() const { return permisoReasignar_; }
  void PermisoReasignar(bool v) { permisoReasignar_ = v; }

  // Sheet rows read so far by every Procesar of this object.
  qint32 NumeroRenglones() const { return numeroRenglones_; }
  void NumeroRenglones(qint32 v) { numeroRenglones_ = v; }

  // The workbook the next Procesar reads.
  void rutaArchivo(const QString& ruta) { rutaArchivo_ = ruta; }
  const QString& RutaArchivo() const { return rutaArchivo_; }

  // Seams: the right's check (the logged-in user's by default) and the
  // opener of a written workbook (the desktop's by default).
  void Verificador(TomasInventario::Verificar v) { verificar_ = std::move(v); }
  void Abridor(AbrirArchivo a) { abrir_ = std::move(a); }

  // A new workbook's path in the user's documents folder, named after the
  // inventory and the moment.
  QString RutaNuevaHoja() const;

  // Asks "¿Desea incluir los datos?" (No preselected), writes a new count
  // workbook at `ruta` (empty: RutaNuevaHoja()), pre-filled on Yes, and
  // opens it. False, told, when it cannot be written or opened.
  bool AbrirPlantilla(const QString& ruta = {});
  // The path the last AbrirPlantilla wrote.
  const QString& RutaPlantilla() const { return rutaPlantilla_; }

  // Reads `rutaArchivo` and checks every row against the inventory: the
  // code must be an item that may be counted (simple, not serialised,
  // without size pattern, kept in stock, not hidden) with a main unit
  // here; a package count needs a package unit (the item's first by code
  // that is neither "DEF" nor the main one). Rows are appended to what an
  // earlier Procesar read. False, told, for a missing area, a file that
  // cannot be read or was applied before, and a row that cannot be taken
  // (named by its sheet row); then nothing of this file is kept.
  bool Procesar(const Progreso& progreso, const QString& Modulo, const QString& Deposito,
                const QString& Capa = QStringLiteral("DEF"));

  // The package unit of an item when a package count is present: true with
  // `idUnidad` set when there is one and the item is not serialised; with a
  // unit found for a serialised item `idUnidad` is set and the answer false.
  bool AplicaActualizacionUnidadAlterna(const QString& idItem, bool CantidadEmpaque, QString& idUnidad);

  // Adds what Procesar read (each row under the area, warehouse and lot it
  // was read for) in one transaction with the register rows of its files,
  // kept under the area `Modulo`. Told after the commit: "Operación
  // realizada con éxito" with the rows added; otherwise nothing was
  // written and the reason is told (a refused row by its sheet row, a file
  // applied before).
  bool Iniciar(const Progreso& progreso, const QString& Modulo);

  // What Procesar read, checked, in sheet order.
  const QVector<RenglonTomaFisica>& Renglones() const { return renglones_; }
  // The count rows the last Iniciar stored.
  qint32 RenglonesAgregados() const { return agregados_; }
  // The reason of the last refusal, as it was told.
  const QString& Motivo() const { return motivo_; }
  // SHA-256 of the files read, in lowercase hex.
  const QStringList& Digestos() const { return digestos_; }

  // The message of a sheet applied before.
  static QString MensajeYaAplicada(const QString& fecha, const QString& area);

 private:
  struct ItemHoja {
    PaseHojaConteo::UnidadesItem Unidades;
    bool Serializado = false;
  };
  bool permitido();
  bool avisar(const QString& texto, const QString& titulo = {});
  // The items of `codigos` that may be counted, by code in upper case.
  bool leerItems(const QStringList& codigos, QHash<QString, ItemHoja>& items, QString& error);
  // The register row of a digest: its date and area; no value when none.
  std::optional<std::pair<QString, QString>> registrada(const QString& digesto, bool& fallo);
  QString titulo() const;

  clsDB& db_;
  QString inventario_;
  QString usuario_;
  bool permisoCrearCodigos_ = false;
  bool permisoNombreCrearCodigos_ = false;
  bool permisoReasignar_ = false;
  qint32 numeroRenglones_ = 0;
  QString rutaArchivo_;
  QString rutaPlantilla_;
  TomasInventario::Verificar verificar_;
  AbrirArchivo abrir_;
  QVector<RenglonTomaFisica> renglones_;
  std::vector<ConteoCargado> conteos_;
  std::vector<int> filasConteos_;
  QStringList digestos_;
  QStringList archivos_;
  qint32 agregados_ = 0;
  QString motivo_;
};

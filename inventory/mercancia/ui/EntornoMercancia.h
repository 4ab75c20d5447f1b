#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "caja/SesionCaja.h"
#include "montos/ReglasPedirMonto.h"
#include "numeros/Monto.h"

class QWidget;
class SerialesExistencia;
class ServiciosEntradaSalidaInventario;
class clsDB;
class clsImpuesto;
class clsRenglonESInventario;

// What the goods entry and exit window takes from the rest of the program.
// The running program fills it from its services (DeLaAplicacion); tests
// build their own. What is left unset counts as not installed: the window
// says so when the user asks for it, before anything is written.
struct EntornoMercancia {
  clsDB* db = nullptr;
  SesionCaja sesion;
  QString inventario = QStringLiteral("DEF");
  QString tituloPrograma = QStringLiteral("Velmora");
  // The user's rights, read silently (no authorisation asked, no denial
  // shown).
  std::function<bool(qint32 permiso)> permiso;
  // The warning to the shared user DEF; true when the work may go on.
  // Unset: it may.
  std::function<bool()> confirmarUsuarioDEF;
  // This workstation may enter goods (HE), take them out (HS), enter
  // imports.
  bool estacionEntradas = true;
  bool estacionSalidas = true;
  bool estacionImportacion = false;
  // The installation is the central web-exchange server; it receives the
  // entries the service distributes. Unset: no.
  std::function<bool()> esServidorWeb;
  std::function<bool()> recibeEntradasWeb;
  // New lines of an item already in the document join it.
  bool agruparNuevosRenglones = false;
  // The rows the item combo holds at most; with more visible items it
  // stays empty and codes are typed.
  qint32 limiteListaItems = 500;
  // The tax engine of a new document's lines; unset: the database's taxes.
  std::function<std::shared_ptr<clsImpuesto>()> impuesto;
  // The report engine; null: the program's service.
  std::shared_ptr<IServicioReportes> reportes;
  // The generic search window over a query (the serial list).
  std::function<void(QWidget* dueno, const QString& titulo, const QString& sql)> mostrarBusqueda;
  // Label printing for the document's lines, with the descriptions'
  // prefix.
  std::function<void(QWidget* dueno, clsRenglonESInventario& renglones, const QString& prefijo)> imprimirEtiquetas;
  // The posting the documents are saved through; null: the installed one.
  ServiciosEntradaSalidaInventario* posteo = nullptr;
  // The after-action dialog of a window of the point-of-sale hub: 0
  // validate, 1 abandon and clear, 2 hold, 3 close; -1 when cancelled.
  std::function<qint32(QWidget* dueno)> accionSalidaHub;
  // F3: the closed scanner batch of the inventory to enter; 0 for none,
  // -1 when they could not be read.
  std::function<qint32(QWidget* dueno)> elegirLote;
  // Where the zero-stock exit takes the serials of serialised items.
  SerialesExistencia* seriales = nullptr;
  // Other cards: the supplier card on a code, the item card on a code.
  std::function<void(QWidget* dueno, const QString& proveedor)> abrirProveedor;
  std::function<void(QWidget* dueno, const QString& item)> abrirItem;
  // The category of a goods document: the chosen one written back into the
  // text, false when none was chosen.
  std::function<bool(QWidget* dueno, QString& categoria, bool entrada)> elegirCategoria;
  // The free-text prompt over the notes: the edited text, and whether it
  // changed.
  std::function<QString(QWidget* dueno, const QString& texto, const QString& titulo, bool& modificado)> editarNotas;
  // The picture browser of a document.
  std::function<void(QWidget* dueno, qint32 origen, qint32 documento)> examinarImagenes;

  // The amount prompt of the document's charges and discount, with the
  // amount shown first; with porcentaje the answer may be a percentage.
  // Unset: nothing is asked.
  std::function<ReglasPedirMonto::Respuesta(QWidget* dueno, const QString& texto, const Monto& inicial,
                                            bool porcentaje)>
      pedirMonto;

  bool Permiso(qint32 p) const { return permiso && permiso(p); }
  bool EsServidorWeb() const { return esServidorWeb && esServidorWeb(); }
  bool RecibeEntradasWeb() const { return recibeEntradasWeb && recibeEntradasWeb(); }

  static EntornoMercancia DeLaAplicacion();
};

#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "DocumentoEntradaSalida.h"
#include "compras/PosteoCompra.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/PermisosMercancia.h"
#include "numeros/Monto.h"
#include "stock/typeDatosImportacion.h"

class QWidget;
class clsDB;
class clsRenglonESInventario;
class ServiciosEntradaSalidaInventario;

// What the goods window holds of the document it composes, as the save
// reads it.
struct DocumentoMercanciaEnVentana {
  bool EsEntrada = true;
  // 0 for a new document; a draft's id when a purchase order is completed,
  // with the row version it was loaded with (RWVS): the save takes the
  // draft only while nobody changed it.
  qint32 NumeroCC = 0;
  std::optional<qint32> RWVSBorrador;
  QString idProveedor;
  QString Documento;
  QString NumeroControl;
  QString NumeroPedido;
  QDateTime FechaDoc;
  QDateTime Vence;
  // The state of a loaded document: such a one is never saved again.
  bool DocumentoRealizado = false;
  bool DocumentoAnulado = false;
  // The entry window of a point that receives its entries from the web
  // service: numbers are required and right 1604 is asked.
  bool RecepcionVWEB = false;
  // Web-order mode of the central installation, with the destination point
  // chosen (empty: none).
  bool ModoVelmoraWeb = false;
  QString PuntoDestino;
  // The purchase and scanner batch the document comes from (0: none).
  qint32 idCompraOrigen = 0;
  qint32 idIngresoProductosOrigen = 0;
  // Import mode and the answers of the import step.
  bool EsModoImportado = false;
  bool GeneraCompraProveedor = false;
  bool GeneraCompraAduana = false;
  QString FacturaAduana;
  QString ControlAduana;
  QDateTime FechaFacturaAduana;
  Monto CargosImponibles;
  Monto CargosNoImponibles;
  Monto OtroDescuento;
  // The import settlement the import step accepted, stored on the header
  // of an import document; unset: a national document.
  std::optional<typeDatosImportacion> Liquidacion;
  // The transaction's category, when chosen.
  QString Categoria;
  // The serials of each line (index 0: line 1), as the serial step left
  // them.
  QList<QStringList> Seriales;
  // The lines came from a data-collector file, a scanner batch or a web
  // download: their warehouses are checked again before posting.
  bool RenglonesExternos = false;
};

// Where the save was asked from.
enum class OrigenGuardadoMercancia {
  Ventana,
  // The exit dialog of the point-of-sale hub.
  SalidaHub,
  // The automatic save after a web-order download.
  DescargaWeb,
};

// The field a refusal points at, for the window's balloon tip.
enum class CampoMercancia { Ninguno, Documento, Control, PuntoDestino, Pedido, Deposito };

struct ResultadoGuardadoMercancia {
  enum Estado {
    Guardado,
    // A check refused it: mensaje says why, campo where.
    Rechazado,
    // Stopped without a message of its own: the user cancelled, or the
    // serial or import step spoke for itself.
    Detenido,
    // The posting refused it after its checks; nothing was stored.
    Fallido,
  };
  Estado estado = Rechazado;
  CampoMercancia campo = CampoMercancia::Ninguno;
  // Shown as a balloon tip on the field rather than a message box.
  bool globo = false;
  QString mensaje;
  // The stored id after a save.
  qint32 id = 0;
  bool ok() const { return estado == Guardado; }
};

// Validates a goods document before any transaction, builds the header the
// posting takes, asks what must be asked, and hands the document to the
// posting (one transaction of its own). The window keeps its lines: a
// refusal or a failure changes nothing in it nor in the database.
class GuardadoMercancia {
 public:
  struct Entorno {
    PermisosMercancia::Verificar Permiso;
    // The user whose warehouses the lines must be in, and the current
    // inventory.
    QString Usuario;
    QString Inventario;
    // Null: the session's posting, which records an ordinary entry's
    // purchase (PosteoSesionMercancia).
    ServiciosEntradaSalidaInventario* Posteo = nullptr;
    // For the session's posting: its environment (unset: the
    // application's) and the purchase options of an ordinary entry when
    // that environment gives none (unset: the application's).
    std::optional<PosteoEntradaSalida::Entorno> EntornoPosteo;
    std::optional<PosteoCompra::Opciones> Compra;
    QWidget* Dueno = nullptr;
    // This installation receives its entries from the web service: every
    // entry it validates asks right 1604, whichever way the window was
    // opened. Unset: it does not.
    std::function<bool()> RecibeEntradasWeb;
    static Entorno Actual();
  };

  // The steps that speak to the user, all before the posting's
  // transaction; unset steps let the save go on.
  struct Pasos {
    // Serial check of the lines (refused: stop silently).
    std::function<bool(clsRenglonESInventario&)> ValidarSeriales;
    // Import step: fills the header's import settlement (false: stop).
    std::function<bool(DocumentoEntradaSalida&)> ValidarImportacion;
    // The confirmation question, OK or Cancel.
    std::function<bool(const QString& pregunta)> Confirmar;
  };

  explicit GuardadoMercancia(clsDB& db, Entorno entorno = Entorno::Actual());

  // The checks that need no answer from the user, in order: a posted or
  // annulled document, rights, the document and control numbers, a
  // discount on the total the lines cannot take, the destination point,
  // the order number of a web order (numeric, not used by another document
  // of the supplier), the warehouses of external lines.
  ResultadoGuardadoMercancia Validar(const DocumentoMercanciaEnVentana& v, const clsRenglonESInventario* lineas,
                                     bool comoOrden, OrigenGuardadoMercancia origen);

  // 0 for a purchase order, a web order, a document tied to a purchase and
  // an import whose supplier purchase is generated; 1 otherwise.
  static qint32 TipoEntrada(const DocumentoMercanciaEnVentana& v, bool comoOrden);

  // The header for the posting, with the lines of the collection, their
  // tax rows, components and serials, and the document's charges, discount
  // and totals. Throws std::overflow_error when a total leaves the range of
  // money.
  DocumentoEntradaSalida ConstruirDocumento(const DocumentoMercanciaEnVentana& v, clsRenglonESInventario& lineas,
                                            bool comoOrden);

  // The whole save: Validar, the serial and import steps, the question
  // (when preguntar), then the posting.
  ResultadoGuardadoMercancia Guardar(const DocumentoMercanciaEnVentana& v, clsRenglonESInventario& lineas,
                                     bool preguntar, bool comoOrden, OrigenGuardadoMercancia origen,
                                     const Pasos& pasos = {});

  static QString PreguntaOrden();
  static QString PreguntaValidar();
  static QString MensajeExito();

 private:
  bool depositosValidos(const DocumentoMercanciaEnVentana& v, const clsRenglonESInventario& lineas,
                        ResultadoGuardadoMercancia& r);

  clsDB& db_;
  Entorno entorno_;
};

#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"
#include "compras/ClasificacionCompra.h"
#include "compras/CorreccionEncabezadoCompra.h"
#include "compras/ListaCompras.h"
#include "compras/ValidacionCompra.h"

class IPreguntasCompra;
class QWidget;
class clsDB;

// The maintenance commands of the purchase window on a saved purchase,
// each a whole flow for one button: its questions before the transaction,
// the engine's transaction, and its messages after it. The window passes
// itself as the parent (its caption titles the messages) and plain values;
// it reloads or closes itself after a true answer.
class AccionesMantenimientoCompra {
 public:
  // What the flows use; the default is the running program's.
  struct Entorno {
    std::function<clsDB*()> base;
    std::function<SesionCaja()> sesion;
    // This installation is the web-exchange server (the list goes by date).
    std::function<bool()> esServidorVWeb;
    // The supplier chosen for "Compras y Gastos de un Proveedor"; empty
    // when the search was closed.
    std::function<QString(QWidget* parent)> elegirProveedor;
    // A whole number for the numbered modes; nothing when cancelled.
    std::function<std::optional<qint32>(QWidget* parent, const QString& pregunta)> pedirNumero;
    // The review list: the chosen purchase, 0 when none.
    std::function<qint32(QWidget* parent, clsDB& db, const SesionCaja& s, const ListaCompras::Filtro& f)> elegirCompra;
    // The classification window: the chosen type and subtype, nothing
    // when cancelled.
    std::function<std::optional<std::pair<QString, QString>>(QWidget* parent, const QStringList& tipos,
                                                             bool noCancelar, const QString& tipo,
                                                             const QString& subtipo)>
        elegirClasificacion;
    // Removes a purchase's pictures inside the removal's transaction.
    std::function<bool(clsDB& db, const QString& clave, QString& motivo)> eliminarImagenes;
    ValidacionCompra::Opciones validacion;
  };

  struct Clasificacion {
    QString tipo;
    QString subtipo;
    // What the window's label shows.
    QString etiqueta;
    bool creditoFiscalDeducible = false;
  };

  AccionesMantenimientoCompra();
  explicit AccionesMantenimientoCompra(Entorno entorno);

  static Entorno EntornoAplicacion();

  // RevisarCompras without a key: the list of the menu's mode (0 for
  // "&Revisar"); the purchase chosen, 0 when none. The window loads it and,
  // when it was asked, classifies it.
  qint32 Revisar(QWidget* parent, qint32 modo);

  // cmdGuardarEncabezado: the purchase checks in their header form with
  // their question, then the correction. `preguntas` are the window's
  // (balloons on its fields); none: message boxes. True when stored; the
  // header gets the checks' normalised description and affected document.
  bool GuardarEncabezado(QWidget* parent, EncabezadoCompra& encabezado, bool permitirEdicion,
                         IPreguntasCompra* preguntas = nullptr);

  // bAnular: the confirmation, then the removal, or the offer to take the
  // purchase out of the purchase book when its cash payment lies in a
  // closed shift. True when the purchase was removed or left the book: the
  // window then closes down.
  bool Anular(QWidget* parent, qint32 idCompra, bool permitirEdicion);

  // ClasificarCompra: by rule when the purchase has goods links, else by
  // the user among the types of its kind. The classification stored (for
  // the label and the deductible check box); nothing when it is unchanged.
  std::optional<Clasificacion> Clasificar(QWidget* parent, qint32 idCompra, bool noCancelar, bool permitirEdicion);
  // ClasificarCompraAutomatica: the rule for the goods links as they are;
  // the deductible credit as `deducible` says (ClasificacionCompra).
  std::optional<Clasificacion> ClasificarAutomatica(QWidget* parent, qint32 idCompra,
                                                    ClasificacionCompra::Deducible deducible);

 private:
  QString titulo(QWidget* parent) const;
  Clasificacion clasificacion(const QString& tipo, const QString& subtipo, bool deducible) const;

  Entorno e_;
};

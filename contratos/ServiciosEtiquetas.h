#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include "RegistroServicios.h"
#include "typeEtiquetasAImprimir.h"

class QObject;
class QWidget;

// Item labels as the label-printing subsystem prints them: its print
// dialog, the completion of a request from the database, the print queue.
// Until it is installed the dialog says that label printing is not
// available and answers as cancelled, so nothing is queued or printed.
class ServiciosEtiquetas {
 public:
  virtual ~ServiciosEtiquetas() = default;

  // What the user chose in the print dialog.
  struct Opciones {
    qint32 Copias = 1;
    QString idListaPrecios;
    qint32 Formato = 0;
    // The sizes of quantity patterns are printed cell by cell.
    bool ImprimirTallas = false;
  };

  // What the labels name: an item's (code, description, price) or a plain
  // number's.
  enum class Naturaleza : qint32 { Item = 0, NumeroSimple = 1 };
  // The kind of labels printed from now on; the report service's label
  // engine tells it each time it is handed out (Item).
  virtual void EstablecerNaturaleza(Naturaleza /*n*/) {}
  // The label printing configuration window over `dueno`.
  virtual void FormConfigurar(QWidget* dueno);

  // The barcode drawing control of the calling window (graphic mode).
  virtual void ControlBarcode(QObject* /*control*/) {}
  // The print dialog over `dueno`; true when the user confirmed, with the
  // choices in `opciones`.
  virtual bool VentanaImprimirEtiquetas(QWidget* dueno, Opciones& opciones, qint32 predeterminado,
                                        bool soloNativo);
  // Completes a request from the database, `prefijo` before the
  // description; true when the item was found.
  virtual bool CompletarCamposEtiqueta(typeEtiquetasAImprimir& /*solicitud*/, const QString& /*prefijo*/) {
    return false;
  }
  virtual void Cola_AgregarEtiqueta(const typeEtiquetasAImprimir& /*solicitud*/) {}
  // Prints the queued labels in the mode chosen in the dialog.
  virtual bool IniciarImpresion() { return false; }
  // One label of an item's unit and lot (a size-pattern cell above 0, or
  // none), after the print dialog over `dueno`.
  virtual void ImprimirSimpleItem(QWidget* dueno, const QString& item, const QString& unidad, const QString& capa,
                                  qint32 celda);
  // An item label of `codigo` as graphic printing draws it, `tamano`
  // pixels large, for a card's preview; a null picture while label
  // printing is not installed.
  virtual QImage VistaPrevia(const QSize& /*tamano*/, const QString& /*titulo*/, const QString& /*codigo*/,
                             const QString& /*codigoOriginal*/, const QString& /*talla*/) {
    return {};
  }
};

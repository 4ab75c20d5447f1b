// Finding and opening a stored document by totals: the review lists of the
// branch (only documents recorded here), the open check on the chosen row,
// and the document shown from its stored header and tax rows.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "RegistroServicios.h"
#include "backoffice/CalculoDocumentoPorTotales.h"
#include "backoffice/ConsultasDocumentosPorTotales.h"
#include "backoffice/ControlAperturaVenta.h"
#include "busqueda/basBusquedaTouch.h"
#include "busqueda/basVentanaBusqueda.h"
#include "clsDB.h"
#include "preguntas/PreguntasDocumento.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "stock/ContextoAjusteSistema.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "IImagenesOpciones.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The company and branch are read from the current context at each call, so an open check works
// with the ones in force at that moment.
ControlAperturaVenta control(clsDB& db) {
  const ContextoAjusteSistema c = ContextoAjusteSistema::Actual();
  return ControlAperturaVenta(db, c.Compania, c.Sede, ControlAperturaVenta::Ventana::DocumentoPorTotales,
                              [](qint32) { return true; });
}

}  // namespace

// Mode -1 opens idVenta directly; any other mode builds a list and lets the user pick from it.
// With -1 for both arguments nothing is chosen. A missing database, a cancelled number prompt, a
// list closed without a choice and a refused document all leave by the same way: the beep and
// false.
bool frmDocumentoVenta::AbrirRegistro(qint32 TipoBusqueda, qint32 idVenta) {
  clsDB* db = Core::BaseDatosAplicacion();
  QString elegido;
  if (db && TipoBusqueda == -1) {
    if (idVenta != -1) elegido = QString::number(idVenta);
  } else if (db) {
    const ControlAperturaVenta c = control(*db);
    QString cliente;
    qint32 numero = 0;
    bool seguir = true;
    if (TipoBusqueda == ConsultasDocumentosPorTotales::kPorCliente) {
      // Cancelled: every customer, as the list of all.
      QString secundario;
      constexpr qint32 kModoClientes = 2;
      if (!basBusquedaTouch::BusquedaTouch(cliente, kModoClientes, this, secundario)) cliente.clear();
    } else if (TipoBusqueda == ConsultasDocumentosPorTotales::kPorNumero) {
      // A document number: the prompt takes whole numbers only.
      seguir = PreguntasDocumento().PedirNumeroEntero(numero, 0, Core::CargarTextoRecurso(35414));
    }
    // An empty statement means there is nothing to search, so the list window below is not opened.
    // A cancelled number prompt ends here.
    const QString sql = seguir ? ConsultasDocumentosPorTotales::Sql(db->Sintaxis(), c, TipoBusqueda, cliente, numero)
                               : QString();
    if (!sql.isEmpty()) {
      ArgumentosVentanaBusqueda a;
      a.vSQL = sql;
      a.FormOrigen = this;
      a.LimiteRegistro = ConsultasDocumentosPorTotales::Limite(TipoBusqueda);
      a.db = db;
      ResultadoVentanaBusqueda r;
      if (basVentanaBusqueda::MostrarVentanaBusqueda(a, r)) elegido = r.Resultado;
    }
  }
  // The sale just saved here is shown again whatever the window's mode.
  trasGuardar_ = TipoBusqueda == -1;
  // AbrirDocumentoPorCodigo passes trasGuardar_ to the open check. It is set just before this call
  // and cleared right after it, so that the next document picked from a list is judged without it.
  const bool abierto = !elegido.isEmpty() && AbrirDocumentoPorCodigo(elegido);
  trasGuardar_ = false;
  if (abierto) {
    codigo_->setEnabled(false);
    local_MostrarCampos(true);
    return true;
  }
  QApplication::beep();
  return false;
}

bool frmDocumentoVenta::AbrirDocumentoPorCodigo(const QString& Codigo) {
  clsDB* db = Core::BaseDatosAplicacion();
  bool ok = false;
  const qint32 id = Codigo.trimmed().toInt(&ok);
  // Text, an empty code or a number too large for an int makes toInt fail, and zero or less is
  // refused too: " 12 " opens document 12, while "0" and "12a" open nothing.
  if (!db || !ok || id <= 0) return false;
  // The row may have changed since it was listed: the open check again.
  const ControlAperturaVenta c = control(*db);
  const ControlAperturaVenta::Resultado v = c.Verificar(id, trasGuardar_);
  if (v != ControlAperturaVenta::Resultado::Permitida) {
    const QString m = ControlAperturaVenta::Mensaje(v);
    if (!m.isEmpty()) avisar(m, vb::Exclamation);
    return false;
  }
  auto venta = std::make_unique<clsRegistroVenta>(nullptr, clsRegistroVenta::FabricaRenglones{}, db);
  if (!venta->Abrir(id, false)) return false;
  const EncabezadoVenta e = venta->Encabezado();
  // The steps that can refuse all come before this one, so a failed open leaves the document on
  // screen as it was. The sale is held in a local until then for the same reason.
  NuevoRegistroDocumento();
  venta_ = std::move(venta);
  auto motor = std::make_shared<clsImpuesto>();
  // The engine is given the general tax table first and the stored tax rows of this sale after it;
  // the calculation made below then works on this same engine.
  AlmacenImpuestos::CargarTabla(*db, *motor);
  AlmacenImpuestos::CargarDocumento(*db, *motor, AlmacenImpuestos::kVenta, id, Monto());
  calculo_ = std::make_unique<CalculoDocumentoPorTotales>(motor);
  if (imagen_) imagen_->CargarImagenEnFicha(QString::number(id), 0);
  return MostrarDocumento(e);
}

bool frmDocumentoVenta::MostrarDocumento(const EncabezadoVenta& e) {
  LimpiarCampos(false);
  idVenta_ = e.idVenta;
  realizado_ = e.VentaRealizada;
  anulado_ = e.Anulado;
  Agregar(e.Borrador);
  codigo_->setEditText(e.idCliente);
  nombre_->setText(e.DescripcionCliente);
  numero_->setText(QString::number(e.idVenta));
  QString notas = e.Notas;
  // The notes are put on one line: "A\r\nB\tC" becomes "A.B.C". The carriage return is removed,
  // not replaced, so that a Windows line end gives one point and not two.
  notas.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char('.')).replace(QLatin1Char('\t'), QLatin1Char('.'));
  descripcion_->setText(notas);
  vence_->setDate(e.Vencimiento.date());
  MostrarTotales();
  // The invoice first, then the debit note, then the credit note.
  const struct {
    int slot;
    qint32 tipo;
  } orden[] = {{EncabezadoVenta::DocFactura, 0}, {EncabezadoVenta::DocNotaDebito, 5}, {EncabezadoVenta::DocNotaCredito, 6}};
  // Type 0 stands when none of the three documents exists. Otherwise the first one found in the
  // order above sets the type, and the loop stops there so that a later one does not overwrite its
  // number and date.
  EstablecerTipoDocumento(0);
  for (const auto& o : orden) {
    const DatosDocumento& d = e.Documentos[static_cast<size_t>(o.slot)];
    if (!d.Existe) continue;
    EstablecerTipoDocumento(o.tipo);
    doc_->setText(d.Numero);
    if (d.TieneControl) {
      // remove() changes the string it works on, so it is given a copy; the header's prefix keeps
      // its dashes.
      control_[0]->setText(QString(d.PrefijoNumeroControl).remove(QLatin1Char('-')));
      control_[1]->setText(d.NumeroControl);
    }
    fecha_->setDate(d.Fecha.date());
    break;
  }
  pedido_->setText(e.DocumentoCompra);
  return true;
}

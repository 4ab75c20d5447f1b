// Validating a document by totals: a stored, realised document opens the
// customer's receivables instead; a new one is checked and saved by its
// engine in one transaction, and only after the commit is it reported done
// and shown again as stored.
#include <QComboBox>
#include <QLineEdit>

#include "IImagenesOpciones.h"
#include "RegistroServicios.h"
#include "ServiciosFichas.h"
#include "backoffice/CalculoDocumentoPorTotales.h"
#include "backoffice/CorreccionVentaGuardada.h"
#include "backoffice/GuardadoDocumentoPorTotales.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "venta/IPosteoVenta.h"

namespace {

// The account statement card of the receivables.
constexpr qint32 kFichaCuentas = 34;

}  // namespace

QString frmDocumentoVenta::TextoCMBCodigo() { return codigo_->currentText(); }

void frmDocumentoVenta::ValidarDocumento(bool /*SoloEfectivo*/) {
  if (!CampoMostrar()) return;
  if (realizado_ && !anulado_) {
    PeticionFicha p;
    p.numero = kFichaCuentas;
    p.clave = codigo_->currentText();
    p.extra1 = QStringLiteral("CXCOBRAR");
    p.padre = this;
    RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
    return;
  }
  if (!Agregar() || !PermitirEdicion()) return;
  // Every box is read as left: a box still being typed in counts.
  if (!ValidarExento() || !ValidarTotal()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const DocumentoPorTotales d = DocumentoEnPantalla();
  auto posteo = RegistroServicios::obtener<IPosteoVenta>();
  GuardadoDocumentoPorTotales g(*db, *posteo);
  qint32 afectada = 0;
  QString motivo;
  // Refused before the question: nothing is asked for a document that
  // cannot be saved.
  if (!g.Verificar(d, afectada, motivo)) {
    avisar(motivo, vb::Exclamation);
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea validar esta venta?"), vb::OKCancel | vb::Exclamation,
                               QStringLiteral("Velmora")) != vb::OK)
    return;
  const ResultadoPosteoVenta r = g.Guardar(d, this);
  if (!r.Guardado) {
    if (r.ConflictoConcurrencia) {
      ServicioMensajes::MsgBox(CorreccionVentaGuardada::TextoConflicto(), vb::Information,
                               CorreccionVentaGuardada::TituloConflicto());
      hide();
      return;
    }
    if (!r.Motivo.isEmpty()) avisar(r.Motivo, vb::Exclamation);
    return;
  }
  // Committed: the picture chosen while entering goes with the new sale.
  if (AlmacenImagenes() && imagen_) imagen_->ActualizarImagen(QString::number(r.Encabezado.idVenta), 0, 0, true);
  Agregar(false);
  avisar(Core::CargarTextoRecurso(10025), vb::Information);
  AbrirRegistro(-1, r.Encabezado.idVenta);
}

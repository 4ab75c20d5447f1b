#include "RegistroFichasMercancia.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

#include "IVentanaConImagen.h"
#include "clsZelImagenes.h"
#include "eModoImagen.h"
#include "mercancia/CambioMercanciaInventario.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "frmIngresoMercancia.h"
#include "mercancia/InicioDocumentoMercancia.h"
#include "mercancia/ServiciosInventarioCostoPromedio.h"

namespace {

// The module the goods documents' pictures are kept under.
const QString kModuloImagenes = QStringLiteral("VELMORA");

// A new document for the purchase the window was opened for: the
// purchase's supplier is confirmed as if typed, then its numbers and
// dates fill the header and the document keeps the purchase, which its
// posting links it to. A purchase that is no longer there (or a supplier
// the box refuses) fills nothing and links nothing.
bool llenarDesdeCompra(frmIngresoMercancia& v, qint32 idCompra) {
  clsDB* db = v.Entorno().db;
  if (!db) return false;
  InicioDocumentoMercancia::Nuevo n;
  QString error;
  if (!InicioDocumentoMercancia::DesdeCompra(*db, idCompra, v.Entorno().sesion.Ahora(), n, error)) {
    v.local_InfoAdicional_03(0);
    return true;
  }
  SeleccionTextoCombo::Seleccionar(v.cmbCodigo(), n.idProveedor, true, true);
  bool cancelar = false;
  v.cmbCodigo_Validate(cancelar);
  if (cancelar || !v.Agregar()) {
    v.local_InfoAdicional_03(0);
    return true;
  }
  v.txtDoc(0)->setText(n.Documento);
  v.txtDoc(1)->setText(n.NumeroControl);
  v.txtDoc(2)->setText(n.NumeroPedido);
  if (n.FechaDoc.isValid()) v.dtFecha()->setDateTime(n.FechaDoc);
  if (n.Vence.isValid()) v.dtFechaVence()->setDateTime(n.Vence);
  // Starting the document forgot the purchase: it is the one just read.
  v.local_InfoAdicional_03(n.idCompraOrigen);
  v.cmbItem()->setFocus();
  return true;
}

// The picture browser of a stored goods document, on the window's
// database; the window's own rights decide whether pictures may change.
void examinarImagenes(clsDB* db, QWidget* dueno, qint32 origen, qint32 documento) {
  if (!db) return;
  clsZelImagenes tienda(*db);
  tienda.Preparar(dynamic_cast<IVentanaConImagen*>(dueno), nullptr, kModuloImagenes, origen, eModoImagenDocumento);
  int elegida = 0;
  tienda.FormExaminarImagen(QString(), documento, elegida);
}

}  // namespace

frmIngresoMercancia* RegistroFichasMercancia::Crear(EntornoMercancia entorno, ModoFichaMercancia modo) {
  if (!entorno.examinarImagenes)
    entorno.examinarImagenes = [db = entorno.db](QWidget* dueno, qint32 origen, qint32 documento) {
      examinarImagenes(db, dueno, origen, documento);
    };
  auto* f = new frmIngresoMercancia(std::move(entorno), modo);
  f->ganchos().llenarDesdeCompra = llenarDesdeCompra;
  return f;
}

void RegistroFichasMercancia::Registrar() {
  // The point of sale's exchange of goods at the same price, posted by
  // the goods documents of the current branch's inventory.
  CambioMercanciaInventario::Instalar();
  for (qint32 ficha : {FichasMercancia::kFichaEntrada, FichasMercancia::kFichaSalida, FichasMercancia::kFichaOrdenWeb}) {
    const ModoFichaMercancia modo = *FichasMercancia::ModoDeFicha(ficha);
    FabricaFichas::Registrar(ficha,
                             [modo](qint32) -> FichaRegistro* { return Crear(EntornoMercancia::DeLaAplicacion(), modo); });
  }
  // The item card's average cost, over the catalogue's stock services.
  ServiciosInventarioCostoPromedio::Instalar();
}

void RegistroFichasMercancia::Quitar() {
  for (qint32 ficha : {FichasMercancia::kFichaEntrada, FichasMercancia::kFichaSalida, FichasMercancia::kFichaOrdenWeb})
    FabricaFichas::Quitar(ficha);
}

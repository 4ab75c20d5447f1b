// How the office sales window starts a sale for a customer, what it writes
// into the sale's header, and how it shows the issued documents and the
// totals (offscreen, each engine).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "PruebaVentaOficina.h"
#include "cambios/UsuarioActual.h"

namespace {

// Each test drives a window from the shared fixture by calling its methods directly, then reads
// back its widgets or the sale's header. The header is handled as a copy: a test takes it out,
// changes it, hands it back and must fetch it again to see what the window wrote. The cases of a
// table share one test body, so each clears or overwrites what the one before left.
class frmVentaDatos : public PruebaVentaOficina {};

// A refused code is not an error of opening: ErrorAlAbrir stays false in all three cases, and only
// the unknown customer raises a message. A code with a leading space is taken as a sale's number,
// so " 999" finds no sale and is refused silently.
TEST_P(frmVentaDatos, ACustomerCodeStartsASaleAnUnknownOneIsRefused) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    bool abre;
    bool mensaje;
  };
  const Caso casos[] = {
      {"cliente DEF", "DEF", true, false},
      {"cliente desconocido", "NOEXISTE", false, true},
      {"espacio y numero de una venta que no hay", " 999", false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmVenta& f = ventana();
    mensajes.limpiar();
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(c.codigo);
    EXPECT_EQ(f.Local_LlenarForm(a), c.abre);
    EXPECT_FALSE(a.ErrorAlAbrir);
    EXPECT_EQ(f.Agregar(), c.abre);
    EXPECT_EQ(f.CampoMostrar(), c.abre);
    // The code box and the sale exclude each other: with DEF the box locks, the lines show and the
    // introduction hides; a refused code leaves the reverse.
    EXPECT_EQ(f.cmbCodigo_->isEnabled(), !c.abre);
    EXPECT_EQ(f.rpVenta_->isVisible(), c.abre);
    EXPECT_EQ(f.lbIntro_->isVisible(), !c.abre);
    EXPECT_EQ(!mensajes.preguntas().empty(), c.mensaje);
    if (c.mensaje) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al intentar mostrar registro"));
    }
    if (c.abre) {
      EXPECT_EQ(f.cmbSede_->currentText(), QStringLiteral("DEF"));
      EXPECT_EQ(f.bAgregar_->text(), QStringLiteral("A&gregar"));
      // The display list and its caption never show.
      EXPECT_FALSE(f.cmbMostrar_->isVisible());
      EXPECT_FALSE(f.lbl_[8]->isVisible());
      EXPECT_FALSE(f.bCambiarSede_->isVisible());
    }
  }
}

TEST_P(frmVentaDatos, TheHeaderTakesTheWindowsEntries) {
  frmVenta& f = ventanaConVenta();
  UsuarioActual::establecer(QStringLiteral("ana"));
  f.txtDocumentoDeCompra_->setText(QStringLiteral("OC-7"));
  f.cmbMostrar_->setCurrentIndex(1);  // shown, but the view is off
  EncabezadoVenta e = f.Venta().Encabezado();
  // These three start different from the values expected below, so a field the window failed to
  // write would show; the factor, for one, must go from 3 to an empty amount.
  e.EsNota = true;
  e.PuntoDeVenta = true;
  e.FactorDeCambioUtilizado = Monto(3);
  f.Venta().Encabezado(e);
  // Called through the interface, true still ends with Borrador false; the window's own method
  // further down, given the same true, sets it.
  static_cast<IVentanaVenta&>(f).PrepararDatosVenta(true);
  e = f.Venta().Encabezado();
  EXPECT_EQ(e.idCliente, QStringLiteral("DEF"));
  EXPECT_EQ(e.idSede, QStringLiteral("DEF"));
  EXPECT_EQ(e.DocumentoCompra, QStringLiteral("OC-7"));
  // The document asks while validating: never a draft, a note or a
  // point-of-sale sale from this window.
  EXPECT_FALSE(e.Borrador);
  EXPECT_FALSE(e.EsNota);
  EXPECT_FALSE(e.PuntoDeVenta);
  EXPECT_EQ(e.RealizadoPor, QStringLiteral("ANA"));
  EXPECT_EQ(e.CotizarEn, 0);
  EXPECT_EQ(e.ModoMostrarDivisa, 0);
  EXPECT_EQ(e.FactorDeCambioUtilizado, Monto());
  // Put on hold, the window says so itself.
  f.PrepararDatosVentaVentana(true);
  EXPECT_TRUE(f.Venta().Encabezado().Borrador);
  // The current user outlives the test, so it is emptied here; the checks above are EXPECT, which
  // carry on after a failure, so this line is still reached.
  UsuarioActual::establecer(QString());
}

TEST_P(frmVentaDatos, IssuedDocumentsAndEmptyTotals) {
  frmVenta& f = ventanaConVenta();
  EXPECT_EQ(f.lbl_[11]->text(), QStringLiteral("R:0 / P:0"));
  EXPECT_EQ(f.txtTotalGeneral_->text(), QStringLiteral("0.00"));
  EXPECT_EQ(f.txtTDescuento_->text(), QStringLiteral("0.00"));
  struct Caso {
    const char* nombre;
    bool esNota;
    std::array<const char*, 4> etiquetas;
  };
  const Caso casos[] = {
      {"factura y nota de credito", false, {"P-00001", "", "F-00002 / NC-00003", "E-00004"}},
      {"nota por totales con su nota de debito", true, {"P-00001", "", "ND-00005 / NC-00003", "E-00004"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EncabezadoVenta e = f.Venta().Encabezado();
    e.EsNota = c.esNota;
    const auto doc = [&](EncabezadoVenta::SlotDocumento s, const char* prefijo, const char* numero) {
      e.Documentos[s].Existe = true;
      e.Documentos[s].PrefijoNumero = QString::fromLatin1(prefijo);
      e.Documentos[s].Numero = QString::fromLatin1(numero);
    };
    doc(EncabezadoVenta::DocPresupuesto, "P-", "1");
    doc(EncabezadoVenta::DocFactura, "F-", "2");
    doc(EncabezadoVenta::DocNotaCredito, "NC-", "3");
    doc(EncabezadoVenta::DocNotaEntrega, "E-", "4");
    doc(EncabezadoVenta::DocNotaDebito, "ND-", "5");
    f.Venta().Encabezado(e);
    // All five documents exist in both cases, so EsNota alone picks the first number of the third
    // label: F-00002 when false, ND-00005 when true. The number "2" is padded to five digits
    // behind its prefix.
    f.RepintarDocumentosEmitidos();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f.lblNumeracion_[i]->text(), QString::fromLatin1(c.etiquetas[i])) << i;
  }
}

VELMORA_EN_CADA_MOTOR(frmVentaDatos);

}  // namespace

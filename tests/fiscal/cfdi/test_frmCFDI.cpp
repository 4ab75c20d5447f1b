// The review window of the electronic invoices as a user works it, on
// each engine: the list of the last month up to the server's day, tinted by
// state and with the cancelled ones told, the commands each row allows and
// none after a refill, the boxes that narrow the list, the customer search,
// stamping and printing through their services, the XML saved under a name
// that stays in the folder with a failed write told, and nothing shown
// without the right.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include <memory>

#include "PruebaRevisionCFDI.h"
#include "MensajesGuionados.h"
#include "cfdi/IEmisionFacturaCFDI.h"
#include "cfdi/ITimbradoCFDI.h"
#include "ServiciosCompania.h"
#include "cfdi/ui/VentanasModulosCFDI.h"
#include "cfdi/ui/frmCFDI.h"
#include "nucleo/Core.h"
#include "reportes/ItemReport.h"
#include "reportes/ui/ReportGrid.h"

namespace {

// Fake stamping service that lives as long as the object: the constructor registers it and the
// destructor withdraws it. A test can therefore run its first steps with no service and declare
// one halfway.
struct TimbradoDePrueba : ITimbradoCFDI {
  TimbradoDePrueba() { PrestarServicio<ITimbradoCFDI>(this); }
  ~TimbradoDePrueba() override { RegistroServicios::Retirar<ITimbradoCFDI>(); }
  bool TimbrarCFDIDocumento(qint32 idFactura, QString& motivo) override {
    pedidos.push_back(idFactura);
    motivo = respuesta;
    return respuesta.isEmpty();
  }
  std::vector<qint32> pedidos;
  // Empty means the stamp succeeds. Any other text is handed back as motivo together with false,
  // so the default object accepts every request.
  QString respuesta;
};

// Fake emission service with the same scoped registration. It accepts every invoice and keeps the
// ids in order, so a test can tell one request from two or from none.
struct EmisionDePrueba : IEmisionFacturaCFDI {
  EmisionDePrueba() { PrestarServicio<IEmisionFacturaCFDI>(this); }
  ~EmisionDePrueba() override { RegistroServicios::Retirar<IEmisionFacturaCFDI>(); }
  bool EmitirFacturaDocumento(qint32 idFactura, QString& motivo) override {
    pedidos.push_back(idFactura);
    motivo.clear();
    return true;
  }
  std::vector<qint32> pedidos;
};

class VentanaCFDI : public PruebaRevisionCFDI {
 protected:
  // esperado is what Abrir() should answer. It is checked with EXPECT, not ASSERT, so a refused
  // window is still returned and shown for the test to probe. The window must not outlive the
  // fixture, because the file chooser captures this.
  std::unique_ptr<frmCFDI> abrir(bool esperado = true) {
    auto f = std::make_unique<frmCFDI>(db_, QStringLiteral("DEF"), QStringLiteral("DEF"),
                                       QStringLiteral("AAA010101AAA"));
    // Takes the place of the file dialog, which would block the test. rutaElegida is read on each
    // call, so a test can change the answer between two clicks; left empty it plays the user
    // cancelling.
    f->setElegirArchivo([this](QWidget*, const QString& titulo, const QString& propuesto, const QString&) {
      titulos.push_back(titulo);
      propuestos.push_back(propuesto);
      return rutaElegida;
    });
    EXPECT_EQ(f->Abrir(), esperado);
    f->show();
    return f;
  }
  // The codes listed, in order.
  static std::vector<qint32> codigos(frmCFDI& f) {
    std::vector<qint32> r;
    for (int i = 0; i < f.Grid().CantidadFilas(); ++i) r.push_back(f.Grid().TextoCelda(i, frmCFDI::kCodigo).toInt());
    return r;
  }
  // Gives the visible row of the code, or -1 when it is not listed.
  static int fila(frmCFDI& f, qint32 codigo) {
    for (int i = 0; i < f.Grid().CantidadFilas(); ++i)
      if (f.Grid().TextoCelda(i, frmCFDI::kCodigo).toInt() == codigo) return i;
    return -1;
  }
  // The user clicks the row.
  static void clic(frmCFDI& f, qint32 codigo) {
    const int i = fila(f, codigo);
    // ASSERT only leaves this helper, not the test that called it, so the caller's own
    // expectations still run after a row is not found.
    ASSERT_GE(i, 0) << codigo;
    ReportGrid* g = f.rpCFDI();
    const QRect r = g->visualRect(g->model()->index(i, frmCFDI::kReceptor));
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the grid itself.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
  }
  static std::optional<qint32> color(frmCFDI& f, qint32 codigo) {
    // A visible row is not the record's index, hence the step through RegistroDeFila. Use it only
    // with a code known to be listed. An empty result means that the first item has no background
    // colour, or that there is no such item.
    const int i = fila(f, codigo);
    const ItemReport* item = f.Grid().Registro(f.Grid().RegistroDeFila(i)).ItemEn(0);
    return item ? item->colorFondo : std::nullopt;
  }
  // One letter per command in a fixed place, a dash when it is disabled: "-IG" reads as no
  // stamping, but printing and saving allowed.
  static std::string botones(frmCFDI& f) {
    std::string s;
    s += f.bTimbrar()->isEnabled() ? 'T' : '-';
    s += f.bImprimirEnviar()->isEnabled() ? 'I' : '-';
    s += f.bGuardarXML()->isEnabled() ? 'G' : '-';
    return s;
  }
  std::vector<QString> titulos;
  std::vector<QString> propuestos;
  QString rutaElegida;
};

TEST_P(VentanaCFDI, ElUltimoMesTenidoPorEstado) {
  CFDIDePrueba c;
  // This date and the next one bracket the lower limit: 19 February 23:00 must stay out, while 20
  // February 00:00, the first instant of the range, must be listed.
  c.fecha = QDateTime(QDate(2014, 2, 19), QTime(23, 0));
  const qint32 mesAnterior = cfdi(c);  // before the month: not listed
  c.fecha = QDateTime(QDate(2014, 2, 20), QTime(0, 0));
  c.total = QStringLiteral("0");
  const qint32 sinTimbrar = cfdi(c);
  CFDIDePrueba v = timbrado("{6F9C0A3E-1B2C-4D5E-8F70-123456789ABC}");
  // The last second of the closing day. A query that compared against midnight of 20 March would
  // lose this row.
  v.fecha = QDateTime(QDate(2014, 3, 20), QTime(23, 59, 59));
  v.rfcReceptor = QStringLiteral("XAXX010101000");
  const qint32 hoy = cfdi(v);
  CFDIDePrueba e = timbrado("{E}", true);
  e.fecha = QDateTime(QDate(2014, 3, 10), QTime(9, 0));
  const qint32 enviado = cfdi(e);
  // Sent and cancelled at once: the state and the tint expected below are those of a cancelled
  // invoice, so cancellation wins over having been sent.
  CFDIDePrueba x = timbrado("{X}", true, true);
  x.fecha = QDateTime(QDate(2014, 3, 11), QTime(9, 0));
  const qint32 cancelado = cfdi(x);

  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Comprobantes Fiscales Digitales por Internet"));
  EXPECT_EQ(f->dFecha(0)->date(), QDate(2014, 2, 20));
  EXPECT_EQ(f->dFecha(1)->date(), QDate(2014, 3, 20));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(f->chk(i)->isChecked()) << i;
  // The order is by date. hoy was inserted right after sinTimbrar, so a list in order of insertion
  // would show it second instead of last.
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{sinTimbrar, enviado, cancelado, hoy}));
  EXPECT_EQ(fila(*f, mesAnterior), -1);

  const int h = fila(*f, hoy);
  // The folio was stored with braces and is shown without them.
  EXPECT_EQ(f->Grid().TextoCelda(h, frmCFDI::kFolioFiscal), QStringLiteral("6F9C0A3E-1B2C-4D5E-8F70-123456789ABC"));
  EXPECT_EQ(f->Grid().TextoCelda(h, frmCFDI::kRFCReceptor), QStringLiteral("XAXX010101000"));
  EXPECT_EQ(f->Grid().TextoCelda(h, frmCFDI::kReceptor), QStringLiteral("Comercial Uno"));
  EXPECT_FALSE(f->Grid().TextoCelda(h, frmCFDI::kMonto).isEmpty());
  EXPECT_TRUE(f->Grid().TextoCelda(fila(*f, sinTimbrar), frmCFDI::kMonto).isEmpty()) << "a zero total";
  EXPECT_EQ(f->Grid().TextoCelda(h, frmCFDI::kE), QStringLiteral("Sí"));
  // The invoice is dated 10 March, so 11/03/2014 proves that the cell shows the sending date and
  // not the invoice's own. Only the start is compared, which leaves the time free.
  EXPECT_TRUE(f->Grid().TextoCelda(fila(*f, enviado), frmCFDI::kEnviado).startsWith(QStringLiteral("11/03/2014")));
  EXPECT_TRUE(f->Grid().TextoCelda(h, frmCFDI::kEnviado).isEmpty());
  EXPECT_TRUE(f->Grid().TextoCelda(fila(*f, sinTimbrar), frmCFDI::kFechaTimbrado).isEmpty());
  EXPECT_TRUE(f->Grid().TextoCelda(h, frmCFDI::kFecha).startsWith(QStringLiteral("20/03/2014")));
  EXPECT_TRUE(f->Grid().TextoCelda(fila(*f, sinTimbrar), frmCFDI::kE).isEmpty());
  EXPECT_EQ(f->Grid().TextoCelda(fila(*f, cancelado), frmCFDI::kEstado), QStringLiteral("Cancelado"));
  EXPECT_EQ(f->Grid().TextoCelda(fila(*f, sinTimbrar), frmCFDI::kEstado), QStringLiteral("Sin timbrar"));
  EXPECT_EQ(color(*f, sinTimbrar), RevisionCFDI::kColorSinTimbrar);
  EXPECT_EQ(color(*f, enviado), RevisionCFDI::kColorEnviado);
  EXPECT_EQ(color(*f, cancelado), RevisionCFDI::kColorCancelado);
  // Stamped, but neither sent nor cancelled: such a row carries no tint at all.
  EXPECT_EQ(color(*f, hoy), std::nullopt);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaCFDI, CadaFilaPermiteLoSuyoYNadaTrasRellenar) {
  const qint32 sinTimbrar = cfdi(CFDIDePrueba{});
  const qint32 vigente = cfdi(timbrado("{V}"));
  const qint32 cancelado = cfdi(timbrado("{C}", false, true));
  auto f = abrir();
  f->dFecha(0)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(botones(*f), "---");
  const struct {
    qint32 codigo;
    const char* botones;
  } casos[] = {{sinTimbrar, "T--"}, {vigente, "-IG"}, {cancelado, "--G"}};
  // The same window goes from row to row, so each click must also switch off what the row before
  // had enabled: T is on for the first row and has to be off for the second.
  for (const auto& k : casos) {
    clic(*f, k.codigo);
    EXPECT_EQ(f->DocumentoSeleccionado(), k.codigo);
    EXPECT_EQ(botones(*f), k.botones) << k.codigo;
  }
  // The refill gives the last row the focus again, but selects nothing.
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(botones(*f), "---");
  EXPECT_EQ(f->DocumentoSeleccionado(), 0);
  // Printing a cancelled invoice is never reached, not even by a double click.
  EmisionDePrueba emision;
  clic(*f, cancelado);
  // The button is disabled on this row, so the handler is called directly to prove that it refuses
  // by itself. The service is registered beforehand; without it, no order could be recorded and
  // the check would prove nothing.
  f->bImprimirEnviar_Click();
  EXPECT_TRUE(emision.pedidos.empty());
}

// The filter's captions are read whole: at its smallest the window still
// gives each box the room its caption needs.
TEST_P(VentanaCFDI, LasCasillasSeLeenEnterasConLaVentanaMinima) {
  auto f = abrir();
  f->resize(f->minimumSize());
  // The layout hands out the new widths while events are processed; measured earlier, the boxes
  // could still have their former size.
  QCoreApplication::processEvents();
  for (int i = 0; i < 6; ++i) {
    QCheckBox* c = f->chk(i);
    ASSERT_NE(c, nullptr);
    EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
  }
  for (QPushButton* b : {f->bAplicarFiltro(), f->bRestablecer()})
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
  EXPECT_LE(f->minimumSize().width(), 1366);
}

TEST_P(VentanaCFDI, LasCasillasYElClienteFiltran) {
  const qint32 sinTimbrar = cfdi(CFDIDePrueba{});
  const qint32 vigente = cfdi(timbrado("{V}"));
  const qint32 cancelado = cfdi(timbrado("{C}", true, true));
  CFDIDePrueba ob = timbrado("{O}");
  // The apostrophe would end a quoted SQL literal early, so this customer shows that the code
  // reaches the query intact.
  ob.cliente = QStringLiteral("O'B");
  const qint32 deOB = cfdi(ob);
  auto f = abrir();
  f->dFecha(0)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{sinTimbrar, vigente, cancelado, deOB}));
  QTest::mouseClick(f->chk(frmCFDI::kCancelados), Qt::LeftButton);
  QTest::mouseClick(f->chk(frmCFDI::kSinTimbrar), Qt::LeftButton);
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{vigente, deOB}));

  // A customer chosen narrows the list once the filter is applied; a search
  // ended without a choice clears it.
  QString respuesta = QStringLiteral("O'B");
  // respuesta is captured by reference: clearing it further down turns the next search into one
  // ended without a choice.
  f->setBuscarCliente([&](QWidget*) { return respuesta; });
  QTest::mouseClick(f->bBuscar(), Qt::LeftButton);
  EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("Obregón"));
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{vigente, deOB})) << "not refilled yet";
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{deOB}));
  respuesta.clear();
  QTest::mouseClick(f->bBuscar(), Qt::LeftButton);
  EXPECT_TRUE(f->ClienteFiltro().isEmpty());
  EXPECT_TRUE(f->txtNombreCliente()->text().isEmpty());

  // Backwards dates are swapped before the query.
  f->dFecha(0)->setDate(QDate(2014, 3, 5));
  // The range now runs from 5 back to 1 March and would match nothing as it stands. Cancelled and
  // unstamped invoices are still left out, because their boxes remain unticked.
  f->dFecha(1)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(f->dFecha(0)->date(), QDate(2014, 3, 1));
  EXPECT_EQ(f->dFecha(1)->date(), QDate(2014, 3, 5));
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{vigente, deOB}));

  // Restablecer ticks every box and lists every customer again.
  QTest::mouseClick(f->bRestablecer(), Qt::LeftButton);
  // bAplicarFiltro is not clicked here, so the reset has to refill the list by itself.
  EXPECT_EQ(codigos(*f), (std::vector<qint32>{sinTimbrar, vigente, cancelado, deOB}));
}

TEST_P(VentanaCFDI, TimbrarPreguntaYVaAlServicio) {
  const qint32 sinTimbrar = cfdi(CFDIDePrueba{});
  auto f = abrir();
  f->dFecha(0)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  {
    // Without a stamping service in this build the user is told so.
    clic(*f, sinTimbrar);
    mensajes.responder(vb::Yes);
    QTest::mouseClick(f->bTimbrar(), Qt::LeftButton);
    // Notices are recorded along with questions, so the confirmation and the refusal make two.
    // ASSERT protects the indexing that follows.
    ASSERT_EQ(mensajes.preguntas().size(), 2u);
    EXPECT_EQ(mensajes.preguntas()[0].texto, QStringLiteral("¿Seguro desea timbrar este documento?"));
    EXPECT_EQ(mensajes.preguntas()[1].texto, ITimbradoCFDI::TextoNoDisponible());
  }
  // Registered after the window was opened, so the window has to look the service up when the
  // button is pressed. From here on the name hides the helper timbrado().
  TimbradoDePrueba timbrado;
  mensajes.limpiar();
  clic(*f, sinTimbrar);
  mensajes.responder(vb::No);
  QTest::mouseClick(f->bTimbrar(), Qt::LeftButton);
  EXPECT_TRUE(timbrado.pedidos.empty());
  mensajes.responder(vb::Yes);
  // The row is not clicked again: answering No must leave the selection as it was, or this second
  // press would find the button disabled.
  QTest::mouseClick(f->bTimbrar(), Qt::LeftButton);
  EXPECT_EQ(timbrado.pedidos, std::vector<qint32>{sinTimbrar});
  EXPECT_EQ(botones(*f), "---") << "the list is refilled";
}

TEST_P(VentanaCFDI, ImprimirVaAlServicioODiceQueNoHay) {
  const qint32 vigente = cfdi(timbrado("{V}"));
  auto f = abrir();
  f->dFecha(0)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  clic(*f, vigente);
  QTest::mouseClick(f->bImprimirEnviar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, IEmisionFacturaCFDI::TextoNoDisponible());
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(QStringLiteral("no está disponible en esta instalación.")));
  EmisionDePrueba emision;
  mensajes.limpiar();
  // A double click prints too.
  ReportGrid* g = f->rpCFDI();
  const QRect r = g->visualRect(g->model()->index(fila(*f, vigente), frmCFDI::kReceptor));
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
  // Comparing the whole list also proves that one double click gives exactly one order.
  EXPECT_EQ(emision.pedidos, std::vector<qint32>{vigente});
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaCFDI, GuardarXMLConNombreSeguroYFalloDicho) {
  CFDIDePrueba c = timbrado("{6F9C0A3E-1B2C-4D5E-8F70-123456789ABC}");
  // The dots and slashes must vanish from the proposed name: "../CUN/010101" becomes CUN010101. A
  // slash left in would make fileName() below return only what follows it, and the comparison
  // would fail.
  c.rfcReceptor = QStringLiteral("../CUN/010101");
  c.xml = "<cfdi:Comprobante version=\"3.2\"/>";
  const qint32 n = cfdi(c);
  auto f = abrir();
  f->dFecha(0)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  clic(*f, n);
  QTemporaryDir dir;
  // Cancelled: nothing happens.
  QTest::mouseClick(f->bGuardarXML(), Qt::LeftButton);
  ASSERT_EQ(propuestos.size(), 1u);
  EXPECT_EQ(titulos[0], QStringLiteral("Guardar CFDI en formato XML"));
  EXPECT_EQ(QFileInfo(propuestos[0]).fileName(),
            QStringLiteral("20140305_AAA010101AAA_CUN010101_6F9C0A3E-1B2C-4D5E-8F70-123456789ABC.xml"));
  EXPECT_TRUE(mensajes.preguntas().empty());

  rutaElegida = dir.filePath(QStringLiteral("elegido.xml"));
  QTest::mouseClick(f->bGuardarXML(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Archivo guardado con éxito"));
  QFile g(rutaElegida);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  // Compared byte for byte: the stored XML must reach the disk without re-encoding or
  // reformatting.
  EXPECT_EQ(g.readAll(), c.xml);

  // A write that fails is told, with where.
  mensajes.limpiar();
  // The folders no/hay do not exist, so the file cannot be opened for writing.
  rutaElegida = dir.filePath(QStringLiteral("no/hay/carpeta.xml"));
  QTest::mouseClick(f->bGuardarXML(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se pudo guardar el archivo ")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(rutaElegida));
  // Only the bits under the mask are compared; the rest of the style is left free.
  EXPECT_EQ(mensajes.ultima().estilo & 0x70, vb::Exclamation);
}

TEST_P(VentanaCFDI, SinElDerechoNoSeMuestraNada) {
  // An invoice exists, so the empty grid below comes from the refusal and not from a lack of data.
  cfdi(timbrado("{V}"));
  seguridad.concedidos.clear();
  auto f = abrir(false);
  EXPECT_EQ(f->Grid().CantidadRegistros(), 0);
  EXPECT_EQ(seguridad.preguntados, std::vector<qint32>{26182});
  // Buttons pressed anyway read nothing.
  f->AplicarFiltro();
  EXPECT_EQ(f->Grid().CantidadRegistros(), 0);
  f->SeleccionarDocumento(1);
  EXPECT_EQ(f->DocumentoSeleccionado(), 0);
}

// A list that cannot be read leaves the grid empty and nothing selected,
// without a message over the window.
TEST_P(VentanaCFDI, UnaListaQueNoSeLeeQuedaVacia) {
  const qint32 n = cfdi(timbrado("{L}"));
  auto f = abrir();
  f->dFecha(0)->setDate(QDate(2014, 3, 1));
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  ASSERT_EQ(codigos(*f), std::vector<qint32>{n});
  // Makes the next query fail while the grid still holds a row, so the test shows that old rows
  // are not left behind.
  sql("DROP TABLE DocumentosExt");
  QTest::mouseClick(f->bAplicarFiltro(), Qt::LeftButton);
  EXPECT_EQ(f->Grid().CantidadRegistros(), 0);
  f->SeleccionarDocumento(n);
  EXPECT_EQ(f->DocumentoSeleccionado(), 0);
  EXPECT_EQ(botones(*f), "---");
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The main window's "Revisar CFDI" opens the review of the current company
// and branch modally, only with its right; the other module windows go on
// to the service installed before.
struct CompaniaDePrueba : ServiciosCompania {
  CompaniaDePrueba() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDePrueba() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  // Matches the company, branch and tax id that abrir() passes by hand.
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    d.RIF = QStringLiteral("AAA010101AAA");
    return d;
  }
};

struct ModulosAnteriores : ServiciosVentanasModulos {
  int cfdi = 0, servicios = 0;
  void MostrarCFDI(QWidget*) override { ++cfdi; }
  void MostrarBrowseServicios(QWidget*) override { ++servicios; }
};

TEST_P(VentanaCFDI, ElComandoDeLaVentanaPrincipalAbreLaRevision) {
  CompaniaDePrueba compania;
  Core::EstablecerAplicacion(&db_, nullptr);
  struct Suelta {
    // Runs even when an assertion leaves the test early, so Core never keeps a pointer to the
    // fixture's db_ after the test.
    ~Suelta() { Core::EstablecerAplicacion(nullptr, nullptr); }
  } suelta;
  CFDIDePrueba c = timbrado("{M}");
  c.fecha = QDateTime(QDate(2014, 3, 19), QTime(8, 0));
  const qint32 n = cfdi(c);
  auto anteriores = std::make_shared<ModulosAnteriores>();
  VentanasModulosCFDI modulos(anteriores);

  std::vector<qint32> listados;
  int vistas = 0;
  // MostrarCFDI blocks until its window closes, so the window can only be inspected from a timer
  // running inside its event loop. The function re-arms itself every 10 ms until the window is the
  // active modal one; naming itself requires std::function rather than auto.
  std::function<void()> buscar = [&] {
    auto* w = qobject_cast<frmCFDI*>(QApplication::activeModalWidget());
    if (!w) {
      QTimer::singleShot(10, buscar);
      return;
    }
    ++vistas;
    listados = codigos(*w);
    // Closing the window is what lets MostrarCFDI return.
    QTest::mouseClick(w->bCancelar(), Qt::LeftButton);
  };
  // Must be queued before the blocking call below, or nothing would ever close the window.
  QTimer::singleShot(0, buscar);
  modulos.MostrarCFDI(nullptr);
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(listados, std::vector<qint32>{n});
  EXPECT_EQ(anteriores->cfdi, 0);

  // Without the right nothing opens (the refusal is the security's to show).
  seguridad.concedidos.clear();
  QTimer guardia;  // a window opened by mistake is counted and closed
  guardia.setInterval(20);
  QObject::connect(&guardia, &QTimer::timeout, [&] {
    if (auto* w = qobject_cast<frmCFDI*>(QApplication::activeModalWidget())) {
      ++vistas;
      w->close();
    }
  });
  guardia.start();
  modulos.MostrarCFDI(nullptr);
  guardia.stop();
  // Still the 1 from the first half: nothing opened this time.
  EXPECT_EQ(vistas, 1);
  modulos.MostrarBrowseServicios(nullptr);
  EXPECT_EQ(anteriores->servicios, 1);
}

// googletest runs a TEST_P only for the parameters its suite is instantiated with, so the tests
// above depend on this line.
VELMORA_EN_CADA_MOTOR(VentanaCFDI);

}  // namespace

// The withholding declaration window (card 79) as a user works it, on each
// engine through the daily login: the month it opens on, the rows in
// voucher order with the painted ones counted, the rights, the supplier
// card and the voucher of a row, and the declaration written, checked
// against a schema and refused when it cannot be right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../EsquemaXMLISLRDePrueba.h"
#include "../PruebaXMLISLR.h"
#include "MensajesGuionados.h"
#include "enlinea/DeclaracionXMLISLR.h"
#include "enlinea/ui/frmXMLISLR.h"
#include "fichas/FabricaFichas.h"
#include "enlinea/ui/InstalacionXMLISLR.h"
#include "reportes/ModeloReport.h"
#include "reportes/ui/ReportGrid.h"

namespace {

class VentanaXMLISLR : public PruebaXMLISLR {
 protected:
  void SetUp() override {
    PruebaXMLISLR::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function. Without
    // this check the code below would go on with a database that was never prepared.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(carpeta_.isValid());
    // The schema folder exists but starts empty; a test that needs a schema writes one with
    // esquema().
    ASSERT_TRUE(QDir(carpeta_.path()).mkpath(QStringLiteral("EsquemasXML")));
    // May 2018: two rows of payment 1, one of payment 3, one whose supplier
    // has no valid RIF (payment 2) only where a test adds it.
    retencion({.id = 11, .pago = 3, .comprobante = QDate(2018, 5, 25), .codigoXML = 25, .correlativo = nullptr});
    // The identifiers go in as 11, 12, 10, so the order seen in the window has to come from its
    // sorting. The third decimal of the base makes the declaration round, to 1500.02.
    retencion({.id = 12, .pago = 1, .comprobante = QDate(2018, 5, 10), .base = "1500.015"});
    // The invoice, control number, concept code and rate here all need rewriting for the
    // declaration; the expected XML further down shows each result.
    retencion({.id = 10, .pago = 1, .comprobante = QDate(2018, 5, 10), .codigoXML = 1001, .base = "1234.5",
               .porcentaje = "0.015", .factura = "000", .control = "N/A"});
  }
  // Builds the window without showing it. The listing is already loaded on return, since tests
  // read the model straight away.
  std::unique_ptr<frmXMLISLR> abrir(const char* compania = "ACME") {
    auto f = std::make_unique<frmXMLISLR>(&estacion(), QString::fromLatin1(compania));
    f->carpetaArchivo = carpeta_.path();
    f->carpetaEsquemas = QDir(carpeta_.path()).filePath(QStringLiteral("EsquemasXML"));
    // Takes the place of asking the user for the company's RIF. It reads the member at each call,
    // so a test can change the answer after the window is open.
    f->confirmarRifCompania = [this] { return rifCompania_; };
    return f;
  }
  // Gives the cell texts as the grid would show them, from the top row down, so order and
  // formatting are compared together.
  static QStringList columna(const frmXMLISLR& f, int c) {
    QStringList r;
    for (int i = 0; i < f.Modelo()->CantidadFilas(); ++i) r << f.Modelo()->TextoCelda(i, c);
    return r;
  }
  // Opening for writing truncates, so a second call replaces the earlier schema. A failed ASSERT
  // leaves only this helper, not the calling test.
  void esquema(const QByteArray& texto) {
    QFile a(QDir(carpeta_.path()).filePath(QStringLiteral("EsquemasXML/") + frmXMLISLR::kArchivoEsquema));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(texto);
  }
  // The name is made of the declared year and month and the company code, here 201805 and ACME.
  QString archivo() const { return QDir(carpeta_.path()).filePath(QStringLiteral("ISLR_XML_201805_ACME.xml")); }
  // A missing file reads as empty, so a comparison fails on content instead of crashing.
  QByteArray leido() const {
    QFile a(archivo());
    return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
  }

  MensajesGuionados mensajes_;
  ReportesXMLISLR reportes_;
  FichasXMLISLR fichas_;
  QTemporaryDir carpeta_;
  // An empty optional stands for a cancelled confirmation. The default carries hyphens, while the
  // declaration holds the RIF without them.
  std::optional<QString> rifCompania_ = QStringLiteral("J-12345678-4");
};

TEST_P(VentanaXMLISLR, AbreEnElMesAnteriorConLasRetencionesEnOrdenDeComprobante) {
  auto f = abrir();
  ASSERT_TRUE(f->PermisoOK());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Retenciones I.S.L.R."));
  // The date is the last day of the month although only month and year are displayed.
  EXPECT_EQ(f->dtFecha()->date(), QDate(2018, 5, 31));
  EXPECT_EQ(f->dtFecha()->displayFormat(), QStringLiteral("MM/yyyy"));
  // Rows 10 and 12 share the voucher of 10 May, and 10 comes first although it was inserted last.
  // Row 11, from 25 May, closes the list.
  EXPECT_EQ(columna(*f, frmXMLISLR::kInterno), (QStringList{"10", "12", "11"}));
  // The visible code is the voucher number, else the internal one.
  EXPECT_EQ(columna(*f, frmXMLISLR::kCodigo), (QStringList{"20180500000001", "20180500000001", "11"}));
  EXPECT_EQ(columna(*f, frmXMLISLR::kPago), (QStringList{"1", "1", "3"}));
  EXPECT_EQ(columna(*f, frmXMLISLR::kXML), (QStringList{"1001", "2", "25"}));
  // The grid shows the rate in the regional form; the file never does.
  EXPECT_EQ(columna(*f, frmXMLISLR::kPct), (QStringList{"1,50", "3,00", "3,00"}));
  EXPECT_EQ(columna(*f, frmXMLISLR::kProveedor), (QStringList{"ALFA C.A.", "ALFA C.A.", "ALFA C.A."}));
  // The internal identifier is hidden from the user but stays in the model, which is how the tests
  // tell the rows apart.
  EXPECT_FALSE(f->Modelo()->Columna(frmXMLISLR::kInterno).visible);
  EXPECT_EQ(f->Modelo()->Columna(frmXMLISLR::kCodigo).caption, QString::fromUtf8("Código"));
  EXPECT_EQ(f->lbEstado()->text(), QStringLiteral("Renglones Correctos: 3\nRenglones con Errores: 0"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaXMLISLR, LasFilasConRIFInvalidoSePintanYSeCuentan) {
  retencion({.id = 13, .pago = 2, .proveedor = "PC", .comprobante = QDate(2018, 5, 12)});
  retencion({.id = 14, .pago = 2, .proveedor = "PB", .comprobante = QDate(2018, 5, 12)});
  auto f = abrir();
  // Both new rows are dated 12 May and so fall between the vouchers of the 10th and the 25th. PC's
  // RIF is the invalid one, which puts the bad row at index 2 and the valid PB at index 3.
  EXPECT_EQ(columna(*f, frmXMLISLR::kInterno), (QStringList{"10", "12", "13", "14", "11"}));
  EXPECT_EQ(f->lbEstado()->text(), QStringLiteral("Renglones Correctos: 4\nRenglones con Errores: 1"));
  const QColor rojo(255, 210, 210);
  // The whole row is painted, hidden column included, while the neighbour has no background at
  // all. A colour leaking from one row to the next would show here.
  for (int c = 0; c < frmXMLISLR::kColumnas; ++c) {
    EXPECT_EQ(f->Modelo()->data(f->Modelo()->index(2, c), Qt::BackgroundRole).value<QColor>(), rojo) << c;
    EXPECT_FALSE(f->Modelo()->data(f->Modelo()->index(3, c), Qt::BackgroundRole).isValid()) << c;
  }
  // The declaration is refused while a row is wrong; nothing is written.
  f->GenerarXML();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede generar documento"));
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Se encontraron filas con errores")));
  EXPECT_FALSE(QFile::exists(archivo()));
}

TEST_P(VentanaXMLISLR, UnMesSinRetencionesYElPeriodoAplicado) {
  auto f = abrir();
  f->dtFecha()->setDate(QDate(2018, 7, 15));
  // The grid follows the month once it is applied, here with the button and below with Enter.
  QTest::mouseClick(f->bAplicarFechas(), Qt::LeftButton);
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 0);
  EXPECT_EQ(f->rpRetencion()->TextoVacio(),
            QString::fromUtf8("No se encontraron movimientos en este periodo, favor seleccione un período"));
  EXPECT_EQ(f->lbEstado()->text(), QStringLiteral("Renglones Correctos: 0\nRenglones con Errores: 0"));
  // Enter in the month applies it.
  f->dtFecha()->setDate(QDate(2018, 5, 2));
  // 2 May is earlier than every voucher, yet all three rows return: the month counts, not the day
  // chosen in it.
  QTest::keyClick(f->dtFecha(), Qt::Key_Return);
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 3);
}

TEST_P(VentanaXMLISLR, LosPermisos) {
  // With this right alone the window opens and lists the rows, but offers no editing, adding or
  // deleting.
  seguridad_.concedidos = {26136};
  {
    auto f = abrir();
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_FALSE(f->PermitirEdicion());
    EXPECT_FALSE(f->PermitirAgregar());
    EXPECT_FALSE(f->PermitirEliminar());
    EXPECT_EQ(f->Modelo()->CantidadFilas(), 3);
  }
  // The other right alone does not open the listing: there are no rows, and asking for the
  // declaration writes nothing.
  seguridad_.concedidos = {26137};
  auto f = abrir();
  EXPECT_FALSE(f->PermisoOK());
  EXPECT_EQ(f->Modelo()->CantidadFilas(), 0);
  f->GenerarXML();
  EXPECT_FALSE(QFile::exists(archivo()));
  // The card registry opens it as card 79.
  InstalacionXMLISLR::Instalar();
  std::unique_ptr<FichaRegistro> ficha(FabricaFichas::CrearFormFicha(frmXMLISLR::kFicha, 0));
  // Unregistered before the assertion, so a failure there cannot leave the card installed for
  // later tests. The unique_ptr already owns the card that was created.
  FabricaFichas::Quitar(frmXMLISLR::kFicha);
  ASSERT_NE(ficha, nullptr);
  EXPECT_EQ(ficha->objectName(), QStringLiteral("frmXMLISLR"));
}

TEST_P(VentanaXMLISLR, ElProveedorYElComprobanteDeUnaFila) {
  retencion({.id = 13, .pago = 2, .proveedor = "PC", .comprobante = QDate(2018, 5, 12)});
  auto f = abrir();
  // Nothing selected: the list's warning, no card; no voucher, no warning.
  f->EditarProveedor();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar un elemento de la lista"));
  // Unlike editing the supplier, asking for the voucher with no row selected is silent.
  f->VerComprobante();
  EXPECT_TRUE(reportes_.pedidos.empty());
  EXPECT_TRUE(fichas_.peticiones.empty());
  // The supplier's card; the listing is read again once it closes.
  f->Modelo()->SeleccionarFila(2);
  // Corrects PC's RIF in the database while the card is supposedly open. The window then reports
  // zero errors, which it can only know by reading the listing again.
  fichas_.alAbrir = [this] { sql(QStringLiteral("UPDATE Proveedores SET RIF = 'V-12345678-") +
                                 clsInfoFiscalClienteVE::DigitoVerificador(QStringLiteral("V12345678")) +
                                 QStringLiteral("' WHERE idProveedor = 'PC'")); };
  f->EditarProveedor();
  ASSERT_EQ(fichas_.peticiones.size(), 1u);
  EXPECT_EQ(fichas_.peticiones[0].numero, 1);
  EXPECT_EQ(fichas_.peticiones[0].clave, QStringLiteral("PC"));
  // The card is opened with this window as its parent.
  EXPECT_EQ(fichas_.peticiones[0].padre, f.get());
  EXPECT_EQ(f->ConErrores(), 0);
  // Two withholdings of one payment preview the same voucher.
  f->show();
  // visualRect and the mouse events need a view that has been laid out on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  // Rows 0 and 1 are withholdings 10 and 12, both of payment 1. Each gets a plain click and then a
  // double click, and the total of two requests shows that the plain click does not open the
  // voucher.
  for (int fila : {0, 1}) {
    const QRect r = f->rpRetencion()->visualRect(f->Modelo()->index(fila, frmXMLISLR::kProveedor));
    QTest::mouseClick(f->rpRetencion()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f->rpRetencion()->viewport(), Qt::LeftButton, {}, r.center());
  }
  ASSERT_EQ(reportes_.pedidos.size(), 2u);
  for (const auto& p : reportes_.pedidos) {
    EXPECT_EQ(p.Numero, 105);
    EXPECT_EQ(p.Titulo, QStringLiteral("COMPROBANTE DE RETENCIÓN IMPUESTO SOBRE LA RENTA"));
    EXPECT_TRUE(p.VistaPrevia);
    EXPECT_EQ(p.Parametros.LeerEntero(QStringLiteral("idPagoCuenta")), 1);
    EXPECT_TRUE(p.NombreCompania.isEmpty());
  }
  // A right click shows the menu over a row only.
  const QPoint vacio(5, f->rpRetencion()->viewport()->height() - 5);
  // Checks that the point really lies below the last row; if it hit a row, the next check would
  // test the wrong thing.
  ASSERT_FALSE(f->rpRetencion()->indexAt(vacio).isValid());
  // Emitting the signal directly reaches the handler without depending on how the platform turns a
  // right click into a menu request.
  emit f->rpRetencion()->customContextMenuRequested(vacio);
  EXPECT_FALSE(f->mnuLista()->isVisible());
  const QRect fila = f->rpRetencion()->visualRect(f->Modelo()->index(0, frmXMLISLR::kProveedor));
  emit f->rpRetencion()->customContextMenuRequested(fila.center());
  // The menu is still up when the emit returns, so the handler must pop it up without blocking; a
  // handler that waited for a choice would hang the test.
  EXPECT_TRUE(f->mnuLista()->isVisible());
  f->mnuLista()->hide();
  // The menu: its first entry shown, the other three hidden.
  const auto acciones = f->mnuLista()->actions();
  ASSERT_EQ(acciones.size(), 4);
  EXPECT_EQ(acciones[0]->text(), QStringLiteral("Editar datos Proveedor"));
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(acciones[i]->isVisible());
}

TEST_P(VentanaXMLISLR, LaDeclaracionSeGuardaYSeVerifica) {
  // Written before generating, because the file is checked against the schema as part of the same
  // call.
  esquema(esquemaXMLISLRDePrueba());
  auto f = abrir();
  f->GenerarXML();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Archivo XML Guardado en: \n\n") + archivo() +
                                          QString::fromUtf8("\n\nEl archivo generado se verificó con éxito"));
  // The mask keeps only the bits of the style that hold the icon, so the button flags do not
  // affect the comparison.
  EXPECT_EQ(mensajes_.ultima().estilo & 0x70, static_cast<int>(vb::Information));
  // Compared byte for byte, so spacing and order matter too. Invoice 000 becomes 0, control N/A
  // becomes NA, concepts 1001, 2 and 25 become 001, 002 and 025, and the rate 0.015 becomes 1.5
  // with a point, where the grid shows 1,50. The dates are those of the operation, 3 and 20 May,
  // not those of the vouchers.
  const QByteArray esperado =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<RelacionRetencionesISLR RifAgente=\"" + rif("J12345678").toLatin1() + "\" Periodo=\"201805\">"
      "<DetalleRetencion><RifRetenido>" + rif("J12345678").toLatin1() + "</RifRetenido><NumeroFactura>0</NumeroFactura>"
      "<NumeroControl>NA</NumeroControl><FechaOperacion>03/05/2018</FechaOperacion>"
      "<CodigoConcepto>001</CodigoConcepto><MontoOperacion>1234.5</MontoOperacion>"
      "<PorcentajeRetencion>1.5</PorcentajeRetencion></DetalleRetencion>"
      "<DetalleRetencion><RifRetenido>" + rif("J12345678").toLatin1() + "</RifRetenido><NumeroFactura>12AB</NumeroFactura>"
      "<NumeroControl>104567</NumeroControl><FechaOperacion>03/05/2018</FechaOperacion>"
      "<CodigoConcepto>002</CodigoConcepto><MontoOperacion>1500.02</MontoOperacion>"
      "<PorcentajeRetencion>3</PorcentajeRetencion></DetalleRetencion>"
      "<DetalleRetencion><RifRetenido>" + rif("J12345678").toLatin1() + "</RifRetenido><NumeroFactura>12AB</NumeroFactura>"
      "<NumeroControl>104567</NumeroControl><FechaOperacion>20/05/2018</FechaOperacion>"
      "<CodigoConcepto>025</CodigoConcepto><MontoOperacion>1500</MontoOperacion>"
      "<PorcentajeRetencion>3</PorcentajeRetencion></DetalleRetencion>"
      "</RelacionRetencionesISLR>";
  EXPECT_EQ(leido(), esperado);
  // Again for the same month: the file is replaced.
  sql(QStringLiteral("DELETE FROM PagosCuentaRetenciones WHERE idPagoRetencion <> 11"));
  // The window was neither reopened nor refreshed after the DELETE, so a single detail shows that
  // generating reads the withholdings again.
  f->GenerarXML();
  EXPECT_EQ(leido().count("<DetalleRetencion>"), 1);
}

TEST_P(VentanaXMLISLR, SinEsquemaOConErroresElArchivoSeGuardaIgual) {
  auto f = abrir();
  f->GenerarXML();
  // The missing schema is announced first, and the usual message with the file's path still
  // follows.
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[0].titulo, QString::fromUtf8("No se encontró esquema para validar"));
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("El archivo generado no se pudo verificar")));
  EXPECT_TRUE(QFile::exists(archivo()));

  // A schema the file breaks: the report on the clipboard and in the box.
  QByteArray estricto = esquemaXMLISLRDePrueba();
  // Asking for seven digits where the schema wanted six makes a file that is otherwise correct
  // fail verification.
  estricto.replace("[0-9]{6}", "[0-9]{7}");
  esquema(estricto);
  // Removes the file of the first run, so that its existence at the end proves this run wrote it
  // despite the errors.
  QFile::remove(archivo());
  mensajes_.limpiar();
  f->GenerarXML();
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  const auto& error = mensajes_.preguntas()[0];
  EXPECT_EQ(error.titulo, QString::fromUtf8("Error de verificación"));
  const QString informe = QApplication::clipboard()->text();
  EXPECT_TRUE(informe.startsWith(
      QString::fromUtf8("El archivo XML Generado presenta errores de verificación en su estructura o esquema: \n\n")));
  EXPECT_TRUE(informe.contains(QStringLiteral("\nLinea: 1\n"))) << informe.toStdString();
  // The box shows the clipboard text plus a closing sentence; that sentence is not part of what
  // was copied.
  EXPECT_EQ(error.texto, informe + QString::fromUtf8("\n\nEste mensaje de error se copió al portapapeles"));
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QString::fromUtf8(
      "El archivo generado presentó errores de verificación. Favor envíelo al personal técnico.")));
  EXPECT_TRUE(QFile::exists(archivo()));

  // A damaged schema cannot verify.
  esquema("<xs:schema");
  mensajes_.limpiar();
  f->GenerarXML();
  // An unreadable schema ends with the same wording as a missing one: the file is saved but not
  // verified.
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("El archivo generado no se pudo verificar")));
}

TEST_P(VentanaXMLISLR, SinArchivoCuandoNoPuedeSerCorrecto) {
  esquema(esquemaXMLISLRDePrueba());
  {
    // The company's tax id is not a RIF.
    rifCompania_ = QStringLiteral("J1234");
    auto f = abrir();
    f->GenerarXML();
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto,
              QString::fromUtf8("No se reconoce el RIF J1234\n como válido. El documento no se podría procesar "
                                "correctamente"));
    // The confirmation cancelled: nothing said.
    rifCompania_.reset();
    mensajes_.limpiar();
    // Same window as before: the emptied answer is picked up at this call, and the run stops
    // without a message or a file.
    f->GenerarXML();
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_FALSE(QFile::exists(archivo()));
  }
  {
    // A supplier's tax id spoilt since the listing, or a row without its
    // date: the row is not declared.
    auto f = abrir();
    DeclaracionXMLISLR d;
    d.CrearEncabezado(QStringLiteral("J123456784"), QStringLiteral("201805"), 2);
    // The text with only the header in it, kept to show later that refused rows add nothing.
    const QByteArray vacio = d.Texto();
    // A copy, so spoiling its fields leaves the window's own rows intact for the valid attempt at
    // the end.
    ListadoRetencionesISLR::Renglon fila = f->Renglones().front();
    fila.rif = QStringLiteral("X");
    mensajes_.limpiar();
    EXPECT_FALSE(f->AgregarDetalleRetencion(d, fila));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto,
              QString::fromUtf8("No se reconoce el RIF X\n como válido. El documento no se podría procesar correctamente"));
    fila = f->Renglones().front();
    // A null date with a good RIF: the row is refused for the date alone.
    fila.fechaOperacion = QDateTime();
    EXPECT_FALSE(f->AgregarDetalleRetencion(d, fila));
    EXPECT_EQ(d.Texto(), vacio);
    // The same document still accepts a good row after two refusals.
    EXPECT_TRUE(f->AgregarDetalleRetencion(d, f->Renglones().front()));
    EXPECT_EQ(d.Texto().count("<DetalleRetencion>"), 1);
  }
  {
    // A company code that would leave the folder.
    auto f = abrir("../ACME");
    mensajes_.limpiar();
    f->GenerarXML();
    // rifCompania_ is still empty from the first block, and a cancelled confirmation says nothing.
    // Getting a message here therefore means the company code is checked before the RIF is asked
    // for.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede generar documento"));
    EXPECT_TRUE(QDir(carpeta_.path()).entryList({QStringLiteral("*.xml")}).isEmpty());
  }
}

// TEST_P bodies run only for the values their suite is instantiated with; this supplies the
// engines.
VELMORA_EN_CADA_MOTOR(VentanaXMLISLR);

// With VELMORA_VER_ISLR set (seconds), the window stays on screen that long
// with a painted row among the month's, for a person (or a screenshot) to
// look at it on a real display.
class VentanaXMLISLREnPantalla : public VentanaXMLISLR {};

TEST_P(VentanaXMLISLREnPantalla, SeMuestra) {
  // Gives 0 when the variable is unset or is not a number, so an ordinary run skips the test.
  const int segundos = qEnvironmentVariableIntValue("VELMORA_VER_ISLR");
  // The suite is repeated for each engine, and limiting it to SQLite shows the window once.
  if (segundos <= 0 || motor() != MotorPrueba::SQLite) GTEST_SKIP() << "only on request, once";
  // PC's RIF is invalid, which provides the painted row.
  retencion({.id = 13, .pago = 2, .proveedor = "PC", .comprobante = QDate(2018, 5, 12)});
  auto f = abrir();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  // qWait keeps processing events, so the window paints and responds while it is being looked at;
  // a plain sleep would freeze it.
  QTest::qWait(segundos * 1000);
}

// The derived class is a suite of its own and needs its own instantiation.
VELMORA_EN_CADA_MOTOR(VentanaXMLISLREnPantalla);

}  // namespace

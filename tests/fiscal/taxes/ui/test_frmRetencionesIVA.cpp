// The VAT withholding voucher window as a user works it, on each engine:
// the fortnight it opens on, the period and sequence commands, the rights
// each command asks, the marks a click cannot change, the search, and the
// numbers confirmed, a voucher issued and the portal file written.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "../ComprasRetencionIVA.h"
#include "../SeguridadRetencionesIVA.h"
#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "mantenimiento/IExportadorListas.h"
#include "ServicioPrestado.h"
#include "mensajes/ServicioMensajes.h"
#include "taxes/ui/frmRetencionesIVA.h"

namespace {

// Registers itself as the report service while it lives and withdraws on destruction, so a window
// that issues a voucher reaches this object. It prints nothing: each request leaves its report
// number in numeros, and the true it returns tells the caller that the report went out.
class ReportesDePrueba : public IServicioReportes {
 public:
  ReportesDePrueba() { PrestarServicio<IServicioReportes>(this); }
  ~ReportesDePrueba() override { RegistroServicios::Retirar<IServicioReportes>(); }
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    numeros.push_back(s.Numero);
    return true;
  }
  std::vector<qint16> numeros;
};

// Takes the place of the list exporter from construction to destruction, keeping the row count,
// title and sheet name it was handed.
class ExportadorDePrueba : public IExportadorListas {
 public:
  ExportadorDePrueba() { PrestarServicio<IExportadorListas>(this); }
  ~ExportadorDePrueba() override { RegistroServicios::Retirar<IExportadorListas>(); }
  void ExportarListView(const QAbstractItemModel& lista, const QString& t, const QString& h) override {
    filas = lista.rowCount();
    titulo = t;
    hoja = h;
  }
  // Starts at -1 so that an export that never happened differs from one of an empty list, which
  // would leave 0.
  int filas = -1;
  QString titulo, hoja;
};

class RetencionesIVAUI : public PruebaComprasRetencion {
 protected:
  void SetUp() override {
    PruebaComprasRetencion::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so without this
    // check the inserts below would still run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // Issued in February; March has purchases in both halves.
    compra({.proveedor = "P1", .fecha = D(2024, 2, 10), .numero = "20240200000007", .emitido = true});
    // The ids are kept because the tests look rows up by them: a_ and b_ fall in the first half of
    // March, c_ in the second.
    a_ = compra({.proveedor = "P1", .fecha = D(2024, 3, 4)});
    b_ = compra({.proveedor = "P2", .fecha = D(2024, 3, 5)});
    c_ = compra({.proveedor = "P3", .fecha = D(2024, 3, 18)});
  }
  // Opens the window with its two outside dependencies replaced: the company confirmation answers
  // at once with a filled header, and files go to a temporary folder that disappears with the
  // fixture.
  std::unique_ptr<frmRetencionesIVA> abrir() {
    auto f = std::make_unique<frmRetencionesIVA>(&db_, QStringLiteral("ACME"));
    f->confirmarCompania = [] {
      return std::optional<RetencionesIVACompras::Cabecera>(
          RetencionesIVACompras::Cabecera{QStringLiteral("ACME"), QStringLiteral("J-1"), QStringLiteral("x")});
    };
    f->carpetaArchivo = carpeta_.path();
    return f;
  }
  // Reads one column from top to bottom, so comparing it with a list checks the order of the rows
  // as well as their content.
  static QStringList columna(const frmRetencionesIVA& f, int c) {
    QStringList r;
    for (int i = 0; i < f.lvRetenciones()->topLevelItemCount(); ++i) r << f.lvRetenciones()->topLevelItem(i)->text(c);
    return r;
  }
  void seleccionar(frmRetencionesIVA& f, int fila) {
    f.lvRetenciones()->setCurrentItem(f.lvRetenciones()->topLevelItem(fila));
  }
  // Goes to the database rather than the window, so it shows what was really written. A NULL comes
  // back as a null QString, which compares equal to an empty one.
  QString guardado(qint32 id) {
    const QVariant v = valor(QStringLiteral("SELECT ComprobanteRetencion FROM Compras WHERE idCompra = ") + QString::number(id));
    return v.isNull() ? QString() : v.toString();
  }

  SeguridadRetencionesIVA seguridad_;
  MensajesGuionados mensajes_;
  ReportesDePrueba reportes_;
  QTemporaryDir carpeta_;
  qint32 a_ = 0, b_ = 0, c_ = 0;
};

// The sequence runs on across months while the prefix follows the period: after 20240200000007 the
// two purchases of March are offered 20240300000008 and 20240300000009, in date order.
TEST_P(RetencionesIVAUI, AbreEnLaPrimeraQuincenaDelMesDelServidorTrasElUltimoEmitido) {
  auto f = abrir();
  EXPECT_EQ(f->dtFecha()->date(), QDate(2024, 3, 1));
  EXPECT_TRUE(f->OpQuincena(0)->isChecked());
  EXPECT_EQ(columna(*f, frmRetencionesIVA::kCodigo), (QStringList{QString::number(a_), QString::number(b_)}));
  EXPECT_EQ(columna(*f, frmRetencionesIVA::kNuevo), (QStringList{"20240300000008", "20240300000009"}));
  EXPECT_EQ(f->txtCorrelativoDesde()->text(), QStringLiteral("8"));
  EXPECT_EQ(f->lbUltimo()->text(), QStringLiteral("Ult. Comprobante: 20240200000007"));
  EXPECT_EQ(f->lbEstado()->text(),
            QStringLiteral("Total Compras: 2\nTotal Comprobantes sin emitir: 2\nTotal movimientos irregulares: 0"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// A typed start lasts only until the dates are applied again: 40 gives 20240300000040, then
// applying the period recalculates from the last issued number and returns to 8.
TEST_P(RetencionesIVAUI, LaSegundaQuincenaSeListaEnElActoYElCorrelativoTecleadoSeMantiene) {
  auto f = abrir();
  f->OpQuincena(1)->click();
  EXPECT_EQ(columna(*f, frmRetencionesIVA::kCodigo), QStringList{QString::number(c_)});
  f->txtCorrelativoDesde()->setText(QStringLiteral("40"));
  QTest::mouseClick(f->bAplicarCorrelativo(), Qt::LeftButton);
  EXPECT_EQ(columna(*f, frmRetencionesIVA::kNuevo), QStringList{"20240300000040"});
  QTest::mouseClick(f->bAplicarFechas(), Qt::LeftButton);
  EXPECT_EQ(f->txtCorrelativoDesde()->text(), QStringLiteral("8"));
  EXPECT_EQ(columna(*f, frmRetencionesIVA::kNuevo), QStringList{"20240300000008"});
}

TEST_P(RetencionesIVAUI, SinElPermisoDeEdicionSeListaPeroNadaSeNumeraNiEmiteNiMarca) {
  // With 26122 alone the window opens and lists, but editing is denied. The rest of the test tries
  // each way of changing something under that right.
  seguridad_.concedidos = {26122};
  auto f = abrir();
  ASSERT_TRUE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  EXPECT_EQ(f->lvRetenciones()->topLevelItemCount(), 2);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("No tiene acceso a esta función"));
  EXPECT_EQ(f->MenuContextual(), nullptr);
  EXPECT_EQ(guardado(a_), QString());
  // A voucher already in order cannot be issued through any path either.
  sql(QStringLiteral("UPDATE Compras SET ComprobanteRetencion = '20240300000008' WHERE idCompra = ") + QString::number(a_));
  // The number was changed behind the window's back, so the list has to be built again before row
  // 0 shows its mark.
  f->GenerarListaRetenciones(true);
  seleccionar(*f, 0);
  ASSERT_EQ(f->lvRetenciones()->topLevelItem(0)->checkState(0), Qt::Checked);
  // Drops the refusal already recorded, so the count of one below can only come from
  // EmitirSeleccionado.
  mensajes_.limpiar();
  f->EmitirSeleccionado();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("No tiene acceso a esta función"));
  EXPECT_TRUE(reportes_.numeros.empty());
  // Without a window open, nobody without 26122 gets one.
  seguridad_.concedidos = {};
  EXPECT_FALSE(abrir()->PermisoOK());
}

TEST_P(RetencionesIVAUI, UnClicEnLaMarcaNoLaCambiaYUnRenglonFueraDeOrdenNoSeImprime) {
  auto f = abrir();
  QTreeWidgetItem* i = f->lvRetenciones()->topLevelItem(0);
  ASSERT_EQ(i->checkState(0), Qt::Unchecked);
  // Setting the state in code goes through the same item change a click causes. The mark must be
  // back to unchecked as soon as the call returns, with no event loop in between.
  i->setCheckState(0, Qt::Checked);
  EXPECT_EQ(i->checkState(0), Qt::Unchecked);
  seleccionar(*f, 0);
  f->EmitirSeleccionado();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Primero debe confirmar los correlativos")));
  EXPECT_TRUE(reportes_.numeros.empty());
  // And the file waits until every row is in order.
  mensajes_.limpiar();
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QString::fromUtf8("Todavía no se puede emitir"));
  EXPECT_TRUE(QDir(carpeta_.path()).isEmpty());
}

TEST_P(RetencionesIVAUI, UnaBusquedaVaciaNoPreguntaNiBusca) {
  auto f = abrir();
  // Blanks rather than an empty text, so the search has to trim before deciding that there is
  // nothing to look for.
  f->txtBuscarComprobante()->setText(QStringLiteral("   "));
  f->BuscarComprobante();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(reportes_.numeros.empty());
}

TEST_P(RetencionesIVAUI, ConfirmarEmitirYEscribirElArchivoDelPortal) {
  // A number of another month: irregular, replaced after the question.
  sql(QStringLiteral("UPDATE Compras SET ComprobanteRetencion = '20240100000003' WHERE idCompra = ") + QString::number(b_));
  auto f = abrir();
  // Only b_ counts as irregular, since its number belongs to January while the purchase is of
  // March. a_ has no number at all, which is merely pending.
  ASSERT_EQ(f->Motor().Totales().irregulares, 1);
  // Answering No must leave the table untouched, including a_, which had nothing irregular about
  // it.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Advertencia"));
  EXPECT_EQ(guardado(a_), QString());
  mensajes_.limpiar();
  // Replies are queued in the order the boxes appear: Yes to the warning about replacing numbers,
  // then OK to the success message. Hence the two questions expected afterwards.
  mensajes_.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f->bGenerar(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QString::fromUtf8("Comprobantes de retención generados con éxito")));
  EXPECT_EQ(guardado(a_), QStringLiteral("20240300000008"));
  // The January number is replaced by the next in sequence, not kept or skipped: a_ takes 8 and b_
  // takes 9.
  EXPECT_EQ(guardado(b_), QStringLiteral("20240300000009"));
  for (int i = 0; i < f->lvRetenciones()->topLevelItemCount(); ++i)
    EXPECT_EQ(f->lvRetenciones()->topLevelItem(i)->checkState(0), Qt::Checked);
  // Double-click issues the row's voucher through report 99.
  mensajes_.limpiar();
  QTreeWidgetItem* i = f->lvRetenciones()->topLevelItem(0);
  seleccionar(*f, 0);
  // The signal is emitted directly, so the test does not depend on where the row is drawn or on
  // the window being shown.
  emit f->lvRetenciones()->itemDoubleClicked(i, 0);
  EXPECT_EQ(reportes_.numeros, std::vector<qint16>{99});
  EXPECT_EQ(valor(QStringLiteral("SELECT ComprobanteRetencionEmitido FROM Compras WHERE idCompra = ") + QString::number(a_)).toInt(), 1);
  // The row is fetched from the list again instead of through i, so the check holds even if
  // issuing rebuilt the items.
  EXPECT_EQ(f->lvRetenciones()->topLevelItem(0)->text(frmRetencionesIVA::kEmitido), QStringLiteral("Emitido"));
  // The file of the fortnight goes to the documents folder.
  mensajes_.limpiar();
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u) << mensajes_.ultima().texto.toStdString();
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Archivo TXT guardado en")));
  // The name is made of the company, the year and month, and the fortnight: 01 for the first half
  // of March 2024.
  QFile archivo(QDir(carpeta_.path()).filePath(QStringLiteral("Retenciones_ACME_202403_01.txt")));
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // One line ending in CRLF for each of the two purchases in the fortnight; c_, in the second
  // half, stays out.
  EXPECT_EQ(archivo.readAll().count("\r\n"), 2);
}

TEST_P(RetencionesIVAUI, LaListaSeExportaConElTituloDeLaCompaniaElImpuestoYElMes) {
  // Declared before the window so that it is registered when the export asks for it and is
  // destroyed after the window.
  ExportadorDePrueba exportador;
  auto f = abrir();
  f->ExportarExcel();
  EXPECT_EQ(exportador.filas, 2);
  EXPECT_EQ(exportador.titulo, QStringLiteral("ACME Retenciones IVA 03-2024"));
  EXPECT_EQ(exportador.hoja, exportador.titulo);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(RetencionesIVAUI);

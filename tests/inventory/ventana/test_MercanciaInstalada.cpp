// The goods window as the program's installation makes it (the floor's
// registration), on each engine: a receipt made from a purchase is filled
// from it and linked to it when posted, a stored document's pictures open
// the image store's browser, and the item card's average cost runs over
// the catalogue's stock services.
#include "PruebaVentanaMercancia.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include "compras/EnlacesCompraInventario.h"
#include "fichas/ui/ServiciosFichasFramework.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ui/PanelInventarioCompra.h"
#include "mercancia/ServiciosInventarioCostoPromedio.h"
#include "mercancia/ui/RegistroFichasMercancia.h"
#include "nucleo/Core.h"
#include "stock/ServiciosInventarioCatalogo.h"
#include "ui/RegistroImagenes.h"
#include "ui/frmBrowse.h"

namespace {

using Modo = ModoFichaMercancia;

// A user who holds every right of the goods windows.
class SeguridadConDerechos : public SeguridadAnotada {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
  bool ConfirmarUsoUsuarioDEF() override {
    ++avisosDEF;
    return true;
  }
  int avisosDEF = 0;
};

class MercanciaInstalada : public PruebaVentanaMercancia {
 protected:
  void SetUp() override {
    PruebaVentanaMercancia::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    posteo_ = std::make_unique<PosteoEntradaSalida>(entorno());
    e_.posteo = posteo_.get();
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosInventario>();
    RegistroFichasMercancia::Quitar();
    posteo_.reset();
    PruebaVentanaMercancia::TearDown();
  }

  // The window the registration makes, opened the way the card framework
  // does for an opener that hands it a purchase (0: none).
  std::unique_ptr<frmIngresoMercancia> instalada(qint32 compra = 0) {
    std::unique_ptr<frmIngresoMercancia> f(RegistroFichasMercancia::Crear(e_, Modo::Entrada));
    if (compra != 0) EXPECT_TRUE(f->local_InfoAdicional_03(compra));
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    return f;
  }
  qint32 compra(const char* documento) {
    sql(QStringLiteral("INSERT INTO Compras (idCompania, idSedeCompania, idProveedor, Documento, NumeroControl, "
                       "NumeroPedido, FechaFactura, Vencimiento) VALUES ('DEF', 'DEF', 'P01', '%1', 'CT-31', "
                       "'PD-31', '2026-03-02 00:00:00', '2026-04-01 00:00:00')")
            .arg(QLatin1String(documento)));
    return valor(QStringLiteral("SELECT MAX(idCompra) FROM Compras")).toInt();
  }
  // Validar with both questions answered; the number of the stored entry.
  qint32 validar(frmIngresoMercancia& f) {
    vigilados_->responder(vb::OK).responder(vb::OK);
    QTest::mouseClick(f.bValidar(), Qt::LeftButton);
    return f.Agregar() ? 0 : f.NumeroCC();
  }
  double existencia(const char* item) {
    return valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE Inv = 'DEF' AND idItem = '%1'")
                     .arg(QLatin1String(item)))
        .toDouble();
  }
  Monto costoPromedio(const char* item) {
    return *Monto::desdeVariant(
        valor(QStringLiteral("SELECT CostoPromedio FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = '%1' AND "
                             "idUnidad = 'UND'")
                  .arg(QLatin1String(item))));
  }

  std::unique_ptr<PosteoEntradaSalida> posteo_;
};

// "Agregar Nueva" of a purchase opens card 19 with the purchase: the new
// receipt takes its supplier, numbers and dates, and once posted the
// purchase lists it and the stock has moved once.
TEST_P(MercanciaInstalada, UnaEntradaDesdeUnaCompraSeLlenaYQuedaEnlazada) {
  const qint32 id = compra("FC-31");
  const double antes = existencia("A");
  auto f = instalada(id);
  EXPECT_FALSE(vigilados_->hubo(QStringLiteral("no está disponible"))) << vigilados_->ultima().texto.toStdString();
  ASSERT_TRUE(f->Agregar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("P01"));
  EXPECT_EQ(f->txtNombreProveedor()->text(), QStringLiteral("PROVEEDOR UNO"));
  EXPECT_EQ(f->txtDoc(0)->text(), QStringLiteral("FC-31"));
  EXPECT_EQ(f->txtDoc(1)->text(), QStringLiteral("CT-31"));
  EXPECT_EQ(f->txtDoc(2)->text(), QStringLiteral("PD-31"));
  EXPECT_EQ(f->dtFecha()->date(), QDate(2026, 3, 2));
  EXPECT_EQ(f->dtFechaVence()->date(), QDate(2026, 4, 1));
  EXPECT_EQ(f->idCompraOrigen(), id);

  renglon(*f, QStringLiteral("A"), QStringLiteral("4"), QStringLiteral("10"));
  ASSERT_EQ(f->RenglonesDocumento().Renglones(), 1);
  const qint32 entrada = validar(*f);
  ASSERT_GT(entrada, 0) << vigilados_->ultima().texto.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idCompra = %1 AND idMovimiento = %2 AND Tipo = 0")
                        .arg(id)
                        .arg(entrada)),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM IngresoMercancia WHERE idIngreso = %1").arg(entrada)).toString(),
            QStringLiteral("FC-31"));
  EXPECT_DOUBLE_EQ(existencia("A"), antes + 4);
  EXPECT_FALSE(vigilados_->algunaEnTransaccion());

  // The purchase window's list of linked documents shows the receipt.
  EnlacesCompraInventario::Opciones o;
  o.sesion.idCompania = o.sesion.idSedeCompania = QStringLiteral("DEF");
  o.esServidorWeb = [] { return false; };
  EnlacesCompraInventario enlaces(db_, o);
  QList<EnlacesCompraInventario::Documento> docs;
  ASSERT_TRUE(enlaces.LlenarListaMovimientosAnexos(id, false, docs));
  ASSERT_EQ(docs.size(), 1);
  EXPECT_EQ(docs[0].id, entrada);
}

// A purchase that is no longer there fills nothing and links nothing: the
// window opens at its start, and a receipt entered then is a plain one.
TEST_P(MercanciaInstalada, UnaCompraQueYaNoEstaNoLlenaNiEnlaza) {
  auto f = instalada(9999);
  EXPECT_FALSE(vigilados_->hubo(QStringLiteral("no está disponible")));
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_EQ(f->idCompraOrigen(), 0);
  proveedor(*f, QStringLiteral("P01"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("10"));
  ASSERT_GT(validar(*f), 0) << vigilados_->ultima().texto.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idCompra = 9999")), 0);
}

// The information panel's pictures of a stored document open the image
// store's browser over the window.
TEST_P(MercanciaInstalada, LasImagenesDelDocumentoAbrenElVisor) {
  RegistrarImagenes();
  auto f = instalada();
  proveedor(*f, QStringLiteral("P01"));
  renglon(*f, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("10"));
  const qint32 entrada = validar(*f);
  ASSERT_GT(entrada, 0) << vigilados_->ultima().texto.toStdString();
  vigilados_->limpiar();
  QString visto;
  QTimer::singleShot(0, [&] {
    if (auto* b = qobject_cast<frmBrowse*>(QApplication::activeModalWidget())) {
      visto = QStringLiteral("%1/%2").arg(b->idOrigenN).arg(b->idOrigen);
      b->reject();
    }
  });
  f->ExaminarImagenes();
  RetirarImagenes();
  EXPECT_FALSE(vigilados_->hubo(QStringLiteral("no está disponible")));
  EXPECT_EQ(visto, QStringLiteral("%1/").arg(entrada));
  // Without pictures the panel says none.
  EXPECT_EQ(valor(QStringLiteral("SELECT TieneImagen FROM IngresoMercancia WHERE idIngreso = %1").arg(entrada)).toInt(),
            0);
}

// The average cost the item card asks for is worked out over the
// catalogue's stock services as the program installs them, for one item
// and for all; the wrapper is never installed over nothing, nor twice.
TEST_P(MercanciaInstalada, ElCostoPromedioSeCalculaSobreLosServiciosDelCatalogo) {
  RegistroServicios::Retirar<ServiciosInventario>();
  EXPECT_FALSE(ServiciosInventarioCostoPromedio::Instalar());
  EXPECT_FALSE(RegistroServicios::Instalado<ServiciosInventario>());

  ServiciosInventarioCatalogo::Instalar();
  RegistroFichasMercancia::Registrar();
  const auto instalado = RegistroServicios::instalado<ServiciosInventario>();
  const auto* costo = dynamic_cast<const ServiciosInventarioCostoPromedio*>(instalado.get());
  ASSERT_NE(costo, nullptr);
  EXPECT_NE(dynamic_cast<const ServiciosInventarioCatalogo*>(costo->Base().get()), nullptr);
  EXPECT_FALSE(ServiciosInventarioCostoPromedio::Instalar());
  EXPECT_EQ(RegistroServicios::instalado<ServiciosInventario>(), instalado);
  // What it does not own is the catalogue's.
  EXPECT_EQ(instalado->UnidadPrincipalItem(QStringLiteral("A"), db_, db_.Sintaxis()), QStringLiteral("UND"));

  // Two entries of A: 2 at 10 and 6 at 14, 13 on average.
  for (const auto& [cantidad, costoUnitario] : {std::pair{"2", "10"}, std::pair{"6", "14"}}) {
    auto f = instalada();
    proveedor(*f, QStringLiteral("P01"));
    renglon(*f, QStringLiteral("A"), QString::fromLatin1(cantidad), QString::fromLatin1(costoUnitario));
    ASSERT_GT(validar(*f), 0) << vigilados_->ultima().texto.toStdString();
  }
  Core::EstablecerAplicacion(&db_, nullptr);
  const struct {
    const char* item;
    bool todos;
  } casos[] = {{"A", false}, {"", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = 0"));
    vigilados_->limpiar();
    EXPECT_TRUE(Servicio<ServiciosInventario>()->RecalcularCostoPromedio(QString::fromLatin1(c.item), c.todos, nullptr));
    EXPECT_TRUE(vigilados_->preguntas().empty());
    EXPECT_EQ(costoPromedio("A"), Monto(13));
    // Only the run over every item reaches the other items.
    EXPECT_EQ(costoPromedio("B") == Monto(0), !c.todos);
  }
  // Without the program's database it did not run.
  Core::EstablecerAplicacion(nullptr, nullptr);
  EXPECT_FALSE(Servicio<ServiciosInventario>()->RecalcularCostoPromedio(QStringLiteral("A"), false, nullptr));
}

// The whole way a user takes: "Agregar Nueva" in the purchase window opens
// card 19 through the program's card service; the receipt the user
// completes and validates there is linked to the purchase, which lists it
// once the card closes.
TEST_P(MercanciaInstalada, AgregarNuevaDeLaCompraAbreLaEntradaYLaEnlaza) {
  SeguridadConDerechos seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  ServiciosFichasFramework::Instalar();
  RegistroFichasMercancia::Registrar();
  Core::EstablecerAplicacion(&db_, nullptr);
  // The goods posting the sales floor installs for the program.
  RegistroServicios::Instalar<ServiciosEntradaSalidaInventario>(std::make_shared<PosteoEntradaSalida>(entorno()));
  const qint32 id = compra("FC-40");
  const double antes = existencia("A");
  SesionCaja sesion;
  sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
  PanelInventarioCompra panel(db_, sesion);
  panel.show();
  panel.Cargar(id, false, true);
  ASSERT_TRUE(panel.bAgregarNuevaEntrada()->isEnabled());
  QString encabezado;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<frmIngresoMercancia*>(QApplication::activeModalWidget());
    if (!f) return;
    encabezado = f->cmbCodigo()->currentText() + u' ' + f->txtDoc(0)->text() + u' ' + f->txtDoc(2)->text();
    renglon(*f, QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("12"));
    // Validated, then closed with its close question answered.
    vigilados_->responder(vb::OK).responder(vb::OK).responder(vb::OK);
    QTest::mouseClick(f->bValidar(), Qt::LeftButton);
    f->close();
  });
  QTest::mouseClick(panel.bAgregarNuevaEntrada(), Qt::LeftButton);
  EXPECT_EQ(encabezado, QStringLiteral("P01 FC-40 PD-31"));
  // The shared user is warned once, though the opener chose the direction.
  EXPECT_EQ(seguridad.avisosDEF, 1);
  EXPECT_FALSE(vigilados_->hubo(QStringLiteral("no está disponible")));
  ASSERT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1) << vigilados_->ultima().texto.toStdString();
  const qint32 entrada = valor(QStringLiteral("SELECT idIngreso FROM IngresoMercancia")).toInt();
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario WHERE idCompra = %1 AND idMovimiento = %2 AND Tipo = 0")
                        .arg(id)
                        .arg(entrada)),
            1);
  EXPECT_DOUBLE_EQ(existencia("A"), antes + 3);
  ASSERT_EQ(panel.lvCompras()->topLevelItemCount(), 1);
  EXPECT_EQ(panel.lvCompras()->topLevelItem(0)->text(PanelInventarioCompra::cCodigo), QString::number(entrada));
  RegistroServicios::Retirar<ServiciosEntradaSalidaInventario>();
  ServiciosFichasFramework::Desinstalar();
  PrestarServicio<ServiciosSeguridad>(&seguridad_);
}

VELMORA_EN_CADA_MOTOR(MercanciaInstalada);

}  // namespace

// The web shop's server role on each engine, under the station's daily
// login: switched on and off from the options window that the floor's
// registration installs, only by a user with the right to configure the
// server's connections; stored as the rows the program reads at start-up,
// all of them or none; and the orders window saying where its orders come
// from.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "../../../core/opciones/ui/AyudaVentanaOpciones.h"
#include "../PruebaServidorWeb.h"
#include "servidorweb/RolServidorWeb.h"
#include "servidorweb/clsVWEB.h"
#include "servidorweb/ui/PaginaServidorCloudVWEB.h"
#include "servidorweb/ui/basVWEBVentanas.h"
#include "servidorweb/ui/frmPedidoVWEB.h"

namespace {

// Opens the real options window over scripted messages and a set of granted rights. Members are
// built in the order declared and destroyed in reverse, so entorno_ and mensajes_ exist before
// zel_ and outlast it.
class RolServidor : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    punto_.ErroresSinMostrar(true);
    opciones_ = std::make_unique<clsOpcionManager>(zel_);
    // Separate rights for opening the window, editing in it and changing the server role, so a
    // test can take away the last and keep the other two.
    permisos_.concedidos = {frmOpciones::kPermisoVentana, frmOpciones::kPermisoEdicion, RolServidorWeb::kPermiso};
    PrestarServicio<ServiciosSeguridad>(&permisos_);
    // Has to come before abrir(), since the tests look for the web shop's page inside the window
    // built there.
    basVWEBVentanas::Instalar();
  }
  void TearDown() override {
    // The service is lent as a pointer to permisos_, so it is withdrawn before the fixture and
    // that member are destroyed.
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaServidorWeb::TearDown();
  }
  std::unique_ptr<frmOpciones> abrir() {
    ContextoOpciones c;
    c.zel = &zel_;
    c.opciones = opciones_.get();
    c.db = &punto_;
    auto v = std::make_unique<frmOpciones>(c);
    // Drops whatever was shown while the window was being built, so that preguntas() holds only
    // messages from the test's own actions.
    mensajes_.limpiar();
    return v;
  }
  // The stored role as a sorted list of variable names, read directly from the table and not
  // through RolServidorWeb, so Guardar is checked independently of Leer.
  QStringList filas() {
    QStringList r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idVariable FROM Valores WHERE idVariable LIKE 'VWEB%' ORDER BY idVariable"));
    while (q.next()) r << q.value(0).toString();
    return r;
  }
  static QCheckBox* caja(frmOpciones& v, const char* n) { return v.findChild<QCheckBox*>(QString::fromLatin1(n)); }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsZelVuzazir zel_;
  std::unique_ptr<clsOpcionManager> opciones_;
  PermisosDePrueba permisos_;
};

TEST_P(RolServidor, ElRolSeGuardaComoLoLeeElPrograma) {
  // What is asked for, the rows it must leave and what is read back. They differ when distribution
  // is asked for without the server: no row is stored and every flag reads false.
  const struct Caso {
    const char* caso;
    RolServidorWeb::Rol rol;
    QStringList filas;
    RolServidorWeb::Rol leido;
  } casos[] = {
      {"the server alone", {true, false, false}, {"VWEB"}, {true, false, false}},
      {"server that distributes and takes orders", {true, true, true}, {"VWEB", "VWEBS01", "VWEBS02"}, {true, true, true}},
      {"distribution without the server is not kept", {false, true, false}, {}, {false, false, false}},
      {"orders without the server", {false, false, true}, {"VWEBS02"}, {false, false, true}},
      {"nothing", {false, false, false}, {}, {false, false, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    QString motivo;
    // The cases share the database with no clearing in between, so Guardar must remove rows as
    // well as add them: the second case leaves three and the third expects none.
    ASSERT_TRUE(RolServidorWeb::Guardar(punto_, c.rol, motivo)) << motivo.toStdString();
    EXPECT_EQ(filas(), c.filas);
    RolServidorWeb::Rol r;
    ASSERT_TRUE(RolServidorWeb::Leer(punto_, r));
    EXPECT_TRUE(r == c.leido);
    // The flags every window branches on, as a fresh start reads them.
    clsVWEB vweb(punto_);
    EXPECT_EQ(vweb.EsServidorVWeb(), c.leido.servidor);
    EXPECT_EQ(vweb.SrvDistribucionEntradaArticulos(), c.leido.distribuyeEntradas);
    EXPECT_EQ(vweb.SrvProcesarPedidosTiendaVirtual(), c.leido.procesaPedidos);
  }
}

TEST_P(RolServidor, LasOpcionesEnciendenYApaganElRolConSuPermiso) {
  {
    auto v = abrir();
    // The cast gives null both when there is no page under that number and when it is of another
    // class.
    auto* pagina = dynamic_cast<PaginaServidorCloudVWEB*>(v->pagina(PaginaServidorCloud::kNumero));
    ASSERT_NE(pagina, nullptr) << "the floor's registration puts the page in place";
    QCheckBox* servidor = caja(*v, "chkServidorVWEB");
    QCheckBox* distribucion = caja(*v, "chkDistribucionEntradas");
    ASSERT_TRUE(servidor && distribucion);
    EXPECT_FALSE(servidor->isChecked());
    EXPECT_TRUE(servidor->isEnabled());
    // Distribution is the server's: not offered until the role is on.
    EXPECT_FALSE(distribucion->isEnabled());
    servidor->setChecked(true);
    EXPECT_TRUE(distribucion->isEnabled());
    distribucion->setChecked(true);
    v->findChild<QPushButton*>(QStringLiteral("bGuardar"))->click();
    // VWEBS02 is missing because the orders box was never ticked.
    EXPECT_EQ(filas(), (QStringList{"VWEB", "VWEBS01"}));
    bool avisado = false;
    // Searches every message, since the notice about the next start need not be the last one
    // shown.
    for (const auto& m : mensajes_.preguntas())
      avisado = avisado || m.texto.contains(QStringLiteral("próxima vez que se inicie"));
    EXPECT_TRUE(avisado) << "the user is told the role applies on the next start";
  }
  {
    auto v = abrir();
    EXPECT_TRUE(caja(*v, "chkServidorVWEB")->isChecked());
    EXPECT_TRUE(caja(*v, "chkDistribucionEntradas")->isChecked());
    // Distribution is stored too at this point. Switching the server off has to take VWEBS01 away
    // with VWEB, so an empty list is expected.
    caja(*v, "chkServidorVWEB")->setChecked(false);
    v->findChild<QPushButton*>(QStringLiteral("bGuardar"))->click();
    EXPECT_EQ(filas(), QStringList());
  }
  // Without the right the role is shown, cannot be changed, and a change
  // that gets through anyway is not stored.
  ASSERT_TRUE([&] {
    QString m;
    return RolServidorWeb::Guardar(punto_, {true, false, false}, m);
  }());
  // The role was stored while the right was still held. Opening and editing rights remain, so what
  // is refused from here on is due to the role's own right.
  permisos_.concedidos.erase(RolServidorWeb::kPermiso);
  auto v = abrir();
  QCheckBox* servidor = caja(*v, "chkServidorVWEB");
  EXPECT_TRUE(servidor->isChecked());
  EXPECT_FALSE(servidor->isEnabled());
  EXPECT_FALSE(caja(*v, "chkPedidosTienda")->isEnabled());
  EXPECT_TRUE(v->findChild<QLabel*>(QStringLiteral("lblRolServidorWeb"))->text().contains(QStringLiteral("permiso")));
  // A disabled box ignores the user but still obeys setChecked, so the save really receives a
  // changed role and has to refuse it itself.
  servidor->setChecked(false);
  v->findChild<QPushButton*>(QStringLiteral("bGuardar"))->click();
  EXPECT_EQ(filas(), QStringList{"VWEB"});
}

TEST_P(RolServidor, LaVentanaDePedidosDiceDeDondeVienenLosPedidos) {
  {
    frmPedidoVWEB v(punto_);
    EXPECT_TRUE(v.lblOrigen()->text().contains(QStringLiteral("no es la del servidor de la tienda web")))
        << v.lblOrigen()->text().toStdString();
    EXPECT_TRUE(v.lblOrigen()->text().contains(QStringLiteral("Servidor VelmoraCloud")));
  }
  QString motivo;
  ASSERT_TRUE(RolServidorWeb::Guardar(punto_, {true, false, true}, motivo)) << motivo.toStdString();
  // A second window, built after the role is stored, because the first was opened with no role in
  // the database.
  frmPedidoVWEB v(punto_);
  EXPECT_TRUE(v.lblOrigen()->text().contains(QStringLiteral("el portal de la tienda web"))) << v.lblOrigen()->text().toStdString();
}

// Instantiates the fixture; without it none of its TEST_P bodies would run.
VELMORA_EN_CADA_MOTOR(RolServidor);

}  // namespace

// Attentions of the clinic: the state of their sale as read, whether they
// were charged, and placing one (staff member, ambient and table), with
// the choices answered as a user would; on each engine.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "../restaurante/PruebaRestaurante.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "atenciones/AtencionesClientes.h"
#include "clsDB.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ModeloPedirLista.h"
#include "restaurante/IVentanasRestaurante.h"

namespace {

// The staff list as the user answers it: the key named, or cancelled.
class ListaContestada : public IVentanasCore {
 public:
  QString elegir;
  // Counts how often the list was opened. The count grows over the calls of one test, so a test
  // can prove that a second call did not ask.
  int veces = 0;
  // Keys offered by the latest list, in the order of the model. Each opening replaces them, so
  // they must be checked before the list is opened again.
  QStringList claves;
  QString prompt, caption;
  bool MostrarPedirLista(ModeloPedirLista& lista, const QString& c, const QString& p, bool, bool) override {
    ++veces;
    caption = c;
    prompt = p;
    claves.clear();
    for (int i = 0; i < lista.NumeroElementos(); ++i) claves << lista.Clave(i);
    // A missing key gives -1 and returns before Seleccionar, so a cancelled answer leaves the
    // model's selection as it came.
    const int i = claves.indexOf(elegir);
    if (i < 0) return false;
    lista.Seleccionar(i);
    return true;
  }
  QString PedirDescripcion(const QString& t, const QString&, qint32, QWidget*, bool) override { return t; }
  void MostrarMensaje(const QString&, const QString&) override {}
  bool AbrirOpcionesSistema(QWidget*) override { return false; }
  void BloquearCombo(QComboBox*, bool) override {}
};

// Answers the table dialog by table id, while the interface wants a position: with M1 and M2
// offered, choosing "M2" sets elegida to 1. When no id matches, elegida is left untouched and
// false stands for a cancelled choice.
class MesaContestada : public IVentanasRestaurante {
 public:
  QString elegir;
  int veces = 0;
  bool SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida) override {
    ++veces;
    for (size_t i = 0; i < mesas.size(); ++i)
      if (mesas[i].idMesa == elegir) {
        elegida = static_cast<qint32>(i);
        return true;
      }
    return false;
  }
};

}  // namespace

class AtencionesClientesPrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    // A skip or fatal failure in the base only returns from the base method, so it has to be
    // tested here before any statement uses the database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'Ana')"));
    // The staff rows cover each reason to be offered or left out: DRA serves and is visible,
    // OCULTO sells and OCULTA serves but both are hidden, and ADMIN has neither state set.
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Servicio) VALUES ('DRA', 'Dra. Luz', 1)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta, Oculto) VALUES ('OCULTO', 'X', 1, 1)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Servicio, Oculto) VALUES ('OCULTA', 'Y', 1, "
                       "1)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('ADMIN', 'Z')"));
    PrestarServicio<IVentanasCore>(&lista_);
    RegistroServicios::Instalar<IVentanasRestaurante>(mesas_);
  }
  // GoogleTest calls this even when SetUp was skipped or failed, so the withdrawals also run when
  // nothing was installed.
  void TearDown() override {
    PrestarServicio<IVentanasCore>(nullptr);
    RegistroServicios::Retirar<IVentanasRestaurante>();
    PruebaRestaurante::TearDown();
  }
  // Inserts an attention of C1 and answers its id. venta and movimiento are pasted as bare SQL, so
  // they must be digits or the word NULL; the other three are plain texts that get quoted here,
  // with nullptr for NULL.
  int atencion(const QString& venta = QStringLiteral("NULL"), const QString& movimiento = QStringLiteral("NULL"),
               const char* amb = nullptr, const char* m = nullptr, const char* personal = nullptr) {
    // Turns M1 into 'M1' and nullptr into an unquoted NULL. The text must not hold an apostrophe,
    // as nothing is escaped.
    auto t = [](const char* x) { return x ? QStringLiteral("'%1'").arg(QLatin1String(x)) : QStringLiteral("NULL"); };
    sql(QStringLiteral("INSERT INTO AtencionClientePaciente (idCliente, idPaciente, Posicion, PrepagarNivel, idVenta, "
                       "idMovimientoCuenta, Ambiente, Mesa, Personal) VALUES ('C1', 'P1', 3, 2, %1, %2, %3, %4, %5)")
            .arg(venta, movimiento, t(amb), t(m), t(personal)));
    return ultimo("idAtencion", "AtencionClientePaciente");
  }
  QVariant columna(const char* c, int id) {
    return valor(QStringLiteral("SELECT %1 FROM AtencionClientePaciente WHERE idAtencion = %2")
                     .arg(QLatin1String(c))
                     .arg(id));
  }
  ListaContestada lista_;
  std::shared_ptr<MesaContestada> mesas_ = std::make_shared<MesaContestada>();
  MensajesGuionados mensajes_;
};

// An annulled sale is no sale: such an attention is charged only by an
// account movement. A completed sale charges it; an open one does not.
TEST_P(AtencionesClientesPrueba, SaleStateAndChargeAreReadAsTheSaleStands) {
  // The three sales differ in the two trailing flags alone: none for the open one, the first for
  // the completed one, the second for the annulled one.
  const int abierta = cuenta("SALON", nullptr, "MESERO1");
  const int realizada = cuenta("SALON", nullptr, "MESERO1", true);
  const int anulada = cuenta("SALON", nullptr, "MESERO1", false, true);
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente) VALUES ('SALON')"));
  struct Caso {
    const char* nombre;
    QString venta, movimiento;
    bool facturada, tieneVenta;
    qint32 ventaAbierta, ventaRealizada;
  };
  const QString nulo = QStringLiteral("NULL");
  // The last two values are the sale's id or 0, and no case expects both to be set. An open sale
  // with movement 5 expects Facturada false and ventaAbierta filled; the annulled one with the
  // same movement expects Facturada true and both ids 0.
  const Caso casos[] = {
      {"nothing", nulo, nulo, false, false, 0, 0},
      {"account movement only", nulo, QStringLiteral("5"), true, false, 0, 0},
      {"open sale", QString::number(abierta), nulo, false, true, abierta, 0},
      {"open sale and a movement: the sale decides", QString::number(abierta), QStringLiteral("5"), false, true,
       abierta, 0},
      {"completed sale", QString::number(realizada), nulo, true, true, 0, realizada},
      {"annulled sale", QString::number(anulada), nulo, false, false, 0, 0},
      {"annulled sale and a movement", QString::number(anulada), QStringLiteral("5"), true, false, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int id = atencion(c.venta, c.movimiento, "SALON", "M1", "DRA");
    // Declared inside the loop so that no value read for one case can satisfy the checks of the
    // next.
    DatosAtencion d;
    ASSERT_TRUE(AtencionesClientes::CargarAtencion(db_, id, d));
    EXPECT_EQ(d.Facturada, c.facturada);
    EXPECT_EQ(d.TieneVenta, c.tieneVenta);
    EXPECT_EQ(d.VentaAbierta, c.ventaAbierta);
    EXPECT_EQ(d.VentaRealizada, c.ventaRealizada);
    EXPECT_EQ(d.idCliente, "C1");
    EXPECT_EQ(d.idPaciente, "P1");
    EXPECT_EQ(d.Posicion, 3);
    EXPECT_EQ(d.PrepagarNivel, 2);
    EXPECT_EQ(d.Ambiente, "SALON");
    EXPECT_EQ(d.Mesa, "M1");
    EXPECT_EQ(d.Personal, "DRA");
    EXPECT_FALSE(d.TieneServicio);
  }
  // There is no WHERE, so every attention of the loop changes; the newest is the one read back.
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET idServicio = 12, Mesa = NULL"));
  DatosAtencion d;
  ASSERT_TRUE(AtencionesClientes::CargarAtencion(db_, ultimo("idAtencion", "AtencionClientePaciente"), d));
  EXPECT_TRUE(d.TieneServicio);
  EXPECT_EQ(d.idServicio, 12);
  // A NULL table reaches the caller as an empty text, not as an error.
  EXPECT_TRUE(d.Mesa.isEmpty());
  EXPECT_FALSE(AtencionesClientes::CargarAtencion(db_, 9999, d));
}

// Hidden staff are never offered, whether they sell or serve; those who
// neither sell nor serve are not either. The current one is proposed.
TEST_P(AtencionesClientesPrueba, OnlyVisibleStaffWhoSellOrServeAreOffered) {
  // Created without staff, ambient or table, so the first call has to open the staff list.
  const int id = atencion();
  lista_.elegir = QStringLiteral("DRA");
  // With false the staff member is asked for only when none is stored; with true the list opens
  // even if one is.
  ASSERT_TRUE(AtencionesClientes::AsignarUbicacionAtencion(db_, id, false));
  // Sorted because the test is about which keys are offered, not their order.
  lista_.claves.sort();
  EXPECT_EQ(lista_.claves, (QStringList{"DEF", "DRA", "MESERO1", "MESERO2"}));
  EXPECT_EQ(columna("Personal", id).toString(), "DRA");
  // Set already and not asked again: no list.
  ASSERT_TRUE(AtencionesClientes::AsignarUbicacionAtencion(db_, id, false));
  EXPECT_EQ(lista_.veces, 1);
  // Asked again and cancelled: nothing changes.
  lista_.elegir = QStringLiteral("nadie");
  EXPECT_FALSE(AtencionesClientes::AsignarUbicacionAtencion(db_, id, true));
  EXPECT_EQ(columna("Personal", id).toString(), "DRA");
  EXPECT_FALSE(AtencionesClientes::AsignarUbicacionAtencion(db_, 9999, true));
}

// Without active tables the old place stays; with tables the waiter's
// choice replaces it, a cancelled choice stores nothing (not even the staff
// member just chosen), and an ambient without tables stores no table.
TEST_P(AtencionesClientesPrueba, PlacingFollowsThePremisesTables) {
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)"));
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('ESPERA', 0)"));
  // The only table is inactive, so the table dialog must not open: veces stays 0 and M1 is kept.
  mesa("M1", "SALON", false);
  const int vieja = atencion(QStringLiteral("NULL"), QStringLiteral("NULL"), "SALON", "M1");
  lista_.elegir = QStringLiteral("DRA");
  ASSERT_TRUE(AtencionesClientes::AsignarUbicacionAtencion(db_, vieja, false));
  EXPECT_EQ(columna("Ambiente", vieja).toString(), "SALON");
  EXPECT_EQ(columna("Mesa", vieja).toString(), "M1");
  EXPECT_EQ(columna("Personal", vieja).toString(), "DRA");
  EXPECT_EQ(mesas_->veces, 0);

  // From here on the premises have an active table, so placing an attention has to ask for one.
  mesa("M2", "SALON");
  const int cancelada = atencion(QStringLiteral("NULL"), QStringLiteral("NULL"), "SALON", "M1");
  mesas_->elegir.clear();
  EXPECT_FALSE(AtencionesClientes::AsignarUbicacionAtencion(db_, cancelada, false));
  EXPECT_EQ(mesas_->veces, 1);
  EXPECT_EQ(columna("Mesa", cancelada).toString(), "M1");
  // The staff list was answered with DRA, yet Personal is still NULL: nothing may be stored until
  // the table is chosen too.
  EXPECT_TRUE(columna("Personal", cancelada).isNull());

  mesas_->elegir = QStringLiteral("M2");
  // The same attention is placed again, which shows that the cancelled attempt left it usable and
  // that M2 replaces the old M1.
  ASSERT_TRUE(AtencionesClientes::AsignarUbicacionAtencion(db_, cancelada, false));
  EXPECT_EQ(columna("Mesa", cancelada).toString(), "M2");
  EXPECT_EQ(columna("Personal", cancelada).toString(), "DRA");

  // The staff member is already set, so this case is about the place alone: ESPERA stays and the
  // old M1 is emptied to NULL.
  const int espera = atencion(QStringLiteral("NULL"), QStringLiteral("NULL"), "ESPERA", "M1", "DRA");
  ASSERT_TRUE(AtencionesClientes::AsignarUbicacionAtencion(db_, espera, false));
  EXPECT_EQ(columna("Ambiente", espera).toString(), "ESPERA");
  EXPECT_TRUE(columna("Mesa", espera).isNull());
}

// TEST_P bodies run only for a suite that is instantiated with parameters; this line supplies the
// engines.
VELMORA_EN_CADA_MOTOR(AtencionesClientesPrueba);

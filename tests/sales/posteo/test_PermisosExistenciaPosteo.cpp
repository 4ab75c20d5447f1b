// The stock rights of the user a sale is posted for, on each engine: the
// posting checks the lines again under the lock, and a line short of stock
// goes through (the stock below zero) only for a user whose rights let it,
// the built-in master user included; for anyone else nothing is posted and
// the reason quotes the stock the row holds. A sale paid in a window is
// refused before its payment is asked, one charged in advance (which moves
// its stock only when realised) too.
#include <gtest/gtest.h>

#include "PagoEnEfectivo.h"
#include "PruebaPosteo.h"
#include "ServiciosSeguridad.h"
#include "cobros/IVentanasCobro.h"
#include "seguridad/Seguridad.h"
#include "venta/IVentanaVenta.h"

namespace {

class PermisosExistenciaPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A group without stock rights, one with 158, one with 158 and 159, and
    // one with the office hold's 468 and 159 but not 158.
    const struct {
      const char* grupo;
      const char* usuario;
      std::vector<int> permisos;
    } grupos[] = {{"CAJA", "CAJERO", {}}, {"C158", "ANA", {158}}, {"C159", "LUIS", {158, 159}}, {"C468", "PEDRO", {468, 159}}};
    for (const auto& g : grupos) {
      sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(g.grupo)));
      sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, Contrasena, PermitirAcceso, "
                         "PermisosCambiados, UtilizaPin, CambiarPWD, FijarEnPuntosVelmoraWEB, FijarEnTodosLosPuntosVWEB, "
                         "RecibeEmailGerencial, RecibeCopiaDeEmailEnviados) VALUES ('%1', '%1', '%2', NULL, 1, 0, 0, 0, "
                         "0, 1, 0, 0)")
              .arg(QLatin1String(g.usuario), QLatin1String(g.grupo)));
      for (int p : g.permisos)
        sql(QStringLiteral("INSERT INTO Permisos (GrupoCliente, idGrupo, idModulo, Permiso) VALUES ('DEF', '%1', "
                           "'VELMORA', %2)")
                .arg(QLatin1String(g.grupo))
                .arg(p));
    }
    seguridad_ = std::make_unique<Seguridad>(db_);
    PrestarServicio<ServiciosSeguridad>(seguridad_.get());
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    seguridad_.reset();
    PruebaPosteo::TearDown();
  }

  // The sale of the fixture with one more line: `cant` of Y (4 on hand) in
  // lot `capa`.
  SolicitudPosteoVenta ventaCorta(const char* cant, const char* capa = "DEF") {
    SolicitudPosteoVenta s = venta();
    LineaVenta y = linea("Y", cant, capa);
    y.PrecioUnitario = Monto(5);
    y.Exento = true;
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(y);
    s.Lineas = {s.Lineas[0], y};
    return s;
  }

  std::unique_ptr<Seguridad> seguridad_;
};

TEST_P(PermisosExistenciaPosteo, SoloConElDerechoLaExistenciaQuedaNegativa) {
  const struct {
    const char* caso;
    const char* usuario;
    const char* cant;
    const char* capa;
    bool guarda;
    double y;  // Y on hand afterwards in the row of the line's lot
  } casos[] = {
      {"no stock rights: refused under the lock", "CAJERO", "6", "DEF", false, 4},
      {"158 lets the default lot go short", "ANA", "6", "DEF", true, -2},
      {"158 and 159 too", "LUIS", "6", "DEF", true, -2},
      {"the master user holds every right", "DEF", "6", "DEF", true, -2},
      {"468 and 159 without 158: refused under the lock", "PEDRO", "6", "DEF", false, 4},
      {"no stock row at all", "CAJERO", "1", "L7", false, -1},
      {"another lot is never sold short", "LUIS", "1", "L7", false, -1},
      {"enough stock needs no right", "CAJERO", "4", "DEF", true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM PagosPrueba"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    const QString antes = todo();
    auto p = posteo(db_);
    p->Contexto->Usuario = QString::fromLatin1(c.usuario);
    const ResultadoPosteoVenta r = p->GuardarVenta(ventaCorta(c.cant, c.capa), nullptr);
    EXPECT_EQ(r.Guardado, c.guarda) << r.Motivo.toStdString();
    EXPECT_EQ(stock("Y", c.capa), c.y);
    if (c.guarda) {
      EXPECT_EQ(stock("A"), 3);
      continue;
    }
    // Nothing of the sale was written: neither its stock nor its rows.
    EXPECT_EQ(todo(), antes);
    EXPECT_TRUE(r.Motivo.contains(QStringLiteral("Artículo: Y"))) << r.Motivo.toStdString();
    EXPECT_TRUE(r.Motivo.contains(QStringLiteral("Capa/Lote: ") + QString::fromLatin1(c.capa)))
        << r.Motivo.toStdString();
  }
}

// The figure a refusal quotes is the one the row holds when the posting
// takes it, not the one the station saw when the line was entered.
TEST_P(PermisosExistenciaPosteo, ElRechazoCitaLaExistenciaLeidaBajoElBloqueo) {
  auto p = posteo(db_);
  p->Contexto->Usuario = QStringLiteral("CAJERO");
  // Enough when the line was entered; another station then sold three.
  const SolicitudPosteoVenta s = ventaCorta("3");
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1 WHERE idItem = 'Y'"));
  const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
  ASSERT_FALSE(r.Guardado);
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("Existencia actual: ") + Monto(1).aTextoLocal()))
      << r.Motivo.toStdString();
  EXPECT_EQ(stock("Y"), 1);
  EXPECT_EQ(stock("A"), 5);
}

// A sale validated at a till is paid in its window before the posting's
// transaction. A line the user's rights do not let go short is refused
// before that window opens, and the check leaves no row behind (not even
// an empty stock row for a line that had none); a line that may go short,
// or one the stock covers, is paid and posted. Stock a second station
// takes after the check is still refused under the lock, and the money
// taken then is not recorded. A charge in advance takes the money for
// lines its realisation must give: the same lines are refused before its
// payment.
TEST_P(PermisosExistenciaPosteo, LaExistenciaSeRevisaAntesDePedirElPago) {
  const struct {
    const char* caso;
    const char* usuario;
    const char* cant;
    const char* capa;
    bool otraEstacion;  // sells all of Y once the sale's transaction begins
    bool adelantado;    // charged in advance
    bool pago;          // the payment window opened
    bool guarda;
  } casos[] = {
      {"short, no rights: refused before the payment", "CAJERO", "6", "DEF", false, false, false, false},
      {"no stock row at all", "CAJERO", "1", "L7", false, false, false, false},
      {"another lot is never sold short", "LUIS", "1", "L7", false, false, false, false},
      {"158 lets the default lot go short", "ANA", "6", "DEF", false, false, true, true},
      {"enough stock", "CAJERO", "4", "DEF", false, false, true, true},
      {"sold meanwhile by another station", "CAJERO", "4", "DEF", true, false, true, false},
      {"in advance, short, no rights: refused before the payment", "CAJERO", "6", "DEF", false, true, false, false},
      {"in advance, 158 lets the default lot go short", "ANA", "6", "DEF", false, true, true, true},
      {"in advance, enough stock", "CAJERO", "4", "DEF", false, true, true, true},
  };
  struct : IVentanaVenta {
  } ventana;
  PagoEnEfectivo pago;
  PrestarServicio<IVentanasCobro>(&pago);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM PagosPrueba"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 4 WHERE idItem = 'Y'"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A' AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    pago.aperturas = 0;
    const QString antes = todo();
    const int filasStock = cuantos(QStringLiteral("Cantidades"));
    auto p = posteo(db_);
    p->Contexto->Usuario = QString::fromLatin1(c.usuario);
    // What the second station sold between the check and the lock, seen
    // where the lock reads it.
    if (c.otraEstacion)
      p->AlPaso = [this](PosteoVenta::Paso x) {
        return x != PosteoVenta::Paso::Inicio ||
               db_.EjecutarSQL(QStringLiteral("UPDATE Cantidades SET Cantidad = 0 WHERE idItem = 'Y'"));
      };
    SolicitudPosteoVenta s = ventaCorta(c.cant, c.capa);
    s.Pagos = {};
    s.CobroAdelantado = c.adelantado;
    const ResultadoPosteoVenta r = p->GuardarVenta(s, &ventana);
    EXPECT_EQ(r.Guardado, c.guarda) << r.Motivo.toStdString();
    EXPECT_EQ(pago.aperturas, c.pago ? 1 : 0);
    if (c.guarda) {
      // Charged in advance: paid, its stock left for its realisation.
      if (c.adelantado) {
        EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 1);
        EXPECT_EQ(stock("Y"), 4);
      }
      continue;
    }
    EXPECT_TRUE(r.Motivo.contains(QStringLiteral("Artículo: Y"))) << r.Motivo.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("Cantidades")), filasStock);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), 0);
    if (!c.otraEstacion) {
      EXPECT_EQ(todo(), antes);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PermisosExistenciaPosteo);

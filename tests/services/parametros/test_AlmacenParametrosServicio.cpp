// An item's own service parameters on each engine: stored in the units the
// columns keep and read back as typed; the readers of service lines and
// commissions fall back from the item's row to a service department; a
// replacement that fails after its statement leaves the row as it was; and
// values a settlement cannot use are refused before anything is written.
#include "PruebaParametros.h"

#include "comisiones/clsComisionServicio.h"
#include "stock/ConsultasInventario.h"

namespace {

class AlmacenParametros : public PruebaParametros {};

TEST_P(AlmacenParametros, LoGuardadoSeLeeComoSeEscribioYSeGuardaEnFracciones) {
  AlmacenParametrosServicio a(estacion_);
  QString razon;
  const ParametrosServicio nuevos = propios();
  ASSERT_TRUE(a.Guardar(QStringLiteral("REPARA"), &nuevos, razon)) << razon.toStdString();
  EXPECT_EQ(valor("SELECT ServicioMonto FROM ItemServicios WHERE idItem = 'REPARA'").toDouble(), 0.125);
  EXPECT_EQ(valor("SELECT ServicioDeducirTDC FROM ItemServicios WHERE idItem = 'REPARA'").toDouble(), 0.03);
  ParametrosServicio leido;
  ASSERT_EQ(a.LeerItem(QStringLiteral("REPARA"), leido), AlmacenParametrosServicio::Lectura::Leido);
  EXPECT_EQ(leido, propios());

  // Written over, not added: one row, the new values.
  ParametrosServicio p = propios();
  p.Modo = 1;
  p.MontoModo = m("30");
  p.Mascara.clear();
  p.Rol.clear();
  ASSERT_TRUE(a.Guardar(QStringLiteral("REPARA"), &p, razon)) << razon.toStdString();
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ItemServicios WHERE idItem = 'REPARA'").toInt(), 1);
  EXPECT_EQ(valor("SELECT ServicioMonto FROM ItemServicios WHERE idItem = 'REPARA'").toDouble(), 30.0);
  // No mask is null, and a server without a role is no default at all.
  EXPECT_TRUE(valor("SELECT ServicioMascara FROM ItemServicios WHERE idItem = 'REPARA'").isNull());
  EXPECT_TRUE(valor("SELECT ServicioServidorPredeterminado FROM ItemServicios WHERE idItem = 'REPARA'").isNull());
  EXPECT_TRUE(valor("SELECT ServicioRolPredeterminado FROM ItemServicios WHERE idItem = 'REPARA'").isNull());

  // The company-and-one-server mode has exactly one server.
  p.Modo = 2;
  p.MaximoServidores = 4;
  ASSERT_TRUE(a.Guardar(QStringLiteral("REPARA"), &p, razon));
  EXPECT_EQ(valor("SELECT ServicioMaximoServidores FROM ItemServicios WHERE idItem = 'REPARA'").toInt(), 1);
  EXPECT_EQ(valor("SELECT ServicioMonto FROM ItemServicios WHERE idItem = 'REPARA'").toDouble(), 30.0);
}

TEST_P(AlmacenParametros, ElDepartamentoSeLeeConLasMismasConversiones) {
  AlmacenParametrosServicio a(estacion_);
  ParametrosServicio d;
  ASSERT_EQ(a.LeerDepartamento(QStringLiteral("TALLER"), d), AlmacenParametrosServicio::Lectura::Leido);
  EXPECT_EQ(d.Modo, 1);
  EXPECT_EQ(d.MontoModo, m("30"));
  EXPECT_EQ(d.DeducirTDC, m("3"));
  EXPECT_EQ(d.MaximoServidores, 2);
  EXPECT_EQ(d.Mascara, QStringLiteral("EQUIPO"));
  EXPECT_EQ(d.Servidor, QStringLiteral("TEC1"));
  EXPECT_EQ(d.Rol, QStringLiteral("JEFE"));
  // Read even when it is no service department; an unknown one is none.
  EXPECT_EQ(a.LeerDepartamento(QStringLiteral("VITRINA"), d), AlmacenParametrosServicio::Lectura::Leido);
  EXPECT_EQ(a.LeerDepartamento(QStringLiteral("NINGUNO"), d), AlmacenParametrosServicio::Lectura::NoExiste);
}

// What each reader finds for an item, before and after the item keeps its
// own parameters and after it gives them up again.
TEST_P(AlmacenParametros, LosLectoresCaenDelItemAlDepartamentoDeServicio) {
  struct Caso {
    const char* item;
    bool encontrado;
    bool propios;
    qint16 modo;
    const char* monto;  // as the commission engine reads it: the stored value
    const char* mascara;
    bool hayMascara;
  };
  auto revisar = [&](const char* etapa, std::initializer_list<Caso> casos) {
    SCOPED_TRACE(etapa);
    AlmacenParametrosServicio a(estacion_);
    clsComisionServicio comision(estacion_);
    ConsultasInventario inventario(estacion_);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.item);
      const QString item = QString::fromLatin1(c.item);
      ParametrosServicio p;
      bool propios = false;
      const auto l = a.Efectivos(item, p, propios);
      EXPECT_EQ(l == AlmacenParametrosServicio::Lectura::Leido, c.encontrado);
      EXPECT_EQ(propios, c.propios);
      qint16 modo = -1;
      Monto monto, tdc;
      QString servidor, rol;
      bool exito = false;
      EXPECT_EQ(comision.InfoDepartamento(item, modo, monto, tdc, servidor, rol, exito), c.encontrado);
      if (c.encontrado) {
        EXPECT_EQ(modo, c.modo);
        EXPECT_EQ(p.Modo, c.modo);
        EXPECT_EQ(monto, m(c.monto));
      }
      QString mascara = QStringLiteral("previa");
      EXPECT_EQ(inventario.MascaraServicioItem(item, mascara), c.hayMascara);
      if (c.hayMascara) {
        EXPECT_EQ(mascara, QString::fromLatin1(c.mascara));
        EXPECT_EQ(p.Mascara, QString::fromLatin1(c.mascara));
      }
    }
  };
  revisar("al empezar", {{"REPARA", true, false, 1, "30", "EQUIPO", true},
                         {"PULIDO", true, true, 0, "0.25", "", true},
                         {"CABLE", false, false, 0, "0", "", false},
                         {"NOEXISTE", false, false, 0, "0", "", false}});

  AlmacenParametrosServicio a(estacion_);
  QString razon;
  const ParametrosServicio p = propios();
  ASSERT_TRUE(a.Guardar(QStringLiteral("CABLE"), &p, razon)) << razon.toStdString();
  ASSERT_TRUE(a.Guardar(QStringLiteral("REPARA"), &p, razon)) << razon.toStdString();
  revisar("con parámetros propios", {{"REPARA", true, true, 0, "0.125", "AUTO", true},
                                     {"CABLE", true, true, 0, "0.125", "AUTO", true}});

  ASSERT_TRUE(a.Guardar(QStringLiteral("REPARA"), nullptr, razon)) << razon.toStdString();
  ASSERT_TRUE(a.Guardar(QStringLiteral("PULIDO"), nullptr, razon)) << razon.toStdString();
  EXPECT_TRUE(filaItem("REPARA").isEmpty());
  revisar("devueltos al departamento", {{"REPARA", true, false, 1, "30", "EQUIPO", true},
                                        {"PULIDO", false, false, 0, "0", "", false}});
}

// A failure after the statement and before the commit, of a replacement
// and of a removal: the item keeps exactly the row it had.
TEST_P(AlmacenParametros, UnFalloAntesDeConfirmarDejaLaFilaComoEstaba) {
  const QStringList antes = filaItem("PULIDO");
  ASSERT_EQ(antes.size(), 1);
  for (const bool quitar : {false, true}) {
    SCOPED_TRACE(quitar ? "quitar" : "reemplazar");
    AlmacenParametrosServicio a(estacion_);
    bool llego = false;
    a.AntesDeConfirmar = [&] {
      // The statement did its work inside the transaction.
      llego = true;
      return false;
    };
    const ParametrosServicio p = propios();
    QString razon;
    EXPECT_FALSE(a.Guardar(QStringLiteral("PULIDO"), quitar ? nullptr : &p, razon));
    EXPECT_TRUE(llego);
    EXPECT_FALSE(razon.isEmpty());
    EXPECT_EQ(estacion_.NivelTransaccion(), 0);
    EXPECT_EQ(filaItem("PULIDO"), antes);
  }
  // A statement that fails (an item that does not exist) changes nothing either.
  AlmacenParametrosServicio a(estacion_);
  const ParametrosServicio p = propios();
  QString razon;
  const int filasAntes = cuantas("ItemServicios");
  mensajes_.limpiar();
  EXPECT_FALSE(a.Guardar(QStringLiteral("NOEXISTE"), &p, razon));
  EXPECT_EQ(cuantas("ItemServicios"), filasAntes);
  // Told by the reason, once the transaction is undone, never from inside it.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_GT(razon.size(), QStringLiteral("No se pudieron guardar los parámetros de servicio del Item; quedan como "
                                         "estaban.").size());
}

TEST_P(AlmacenParametros, LoQueElFiniquitoNoPuedeUsarNoSeEscribe) {
  const QStringList antes = filaItem("PULIDO");
  AlmacenParametrosServicio a(estacion_);
  const std::pair<const char*, std::function<void(ParametrosServicio&)>> casos[] = {
      {"deducible negativo", [](ParametrosServicio& p) { p.DeducirTDC = m("-1"); }},
      {"porcentaje cero", [](ParametrosServicio& p) { p.MontoModo = Monto(); }},
      {"porcentaje sobre 100", [](ParametrosServicio& p) { p.MontoModo = m("150"); }},
      {"sin servidores", [](ParametrosServicio& p) { p.MaximoServidores = 0; }},
      {"modo desconocido", [](ParametrosServicio& p) { p.Modo = 3; }},
  };
  for (const auto& [nombre, cambio] : casos) {
    SCOPED_TRACE(nombre);
    ParametrosServicio p = propios();
    cambio(p);
    QString razon;
    EXPECT_FALSE(a.Guardar(QStringLiteral("PULIDO"), &p, razon));
    EXPECT_FALSE(razon.isEmpty());
    EXPECT_EQ(filaItem("PULIDO"), antes);
  }
}

TEST_P(AlmacenParametros, ListasDeLaVentana) {
  AlmacenParametrosServicio a(estacion_);
  // Hidden staff are not offered; a user bound to a staff code only gets it.
  EXPECT_EQ(a.Servidores(QString()), (QStringList{"DEF", "TEC1", "TEC2", "VEND"}));
  EXPECT_EQ(a.Servidores(QStringLiteral("TEC2")), QStringList{"TEC2"});
  EXPECT_EQ(a.Roles(), (QStringList{"AYUDANTE", "JEFE"}));
  EXPECT_EQ(a.Mascaras(), (QStringList{"AUTO", "EQUIPO"}));
}

VELMORA_EN_CADA_MOTOR(AlmacenParametros);

}  // namespace

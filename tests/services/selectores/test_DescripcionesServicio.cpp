// The texts of a service line outside the order windows, the item that
// names an order on its label, the descriptor prompt, and the role links
// of a department: read ticked where linked, written all or nothing, and
// only into the link tables the program knows.
#include "PruebaSelectores.h"
#include "ordenes/DescripcionesServicio.h"
#include "ordenes/RolesAsociadosServicio.h"
#include "renglones/IDescriptorServicio.h"

namespace {

// Builds a service line for the case tables below. Staff and roles are parallel lists, matched by
// position. A null `alterna` leaves the line marked as having no text of its own, while an empty
// string would mark it as having one that happens to be blank. Fields not set here keep the
// defaults of the type.
typeLineaServicio lineaCon(QStringList servidores, QStringList roles, const char* paciente, const char* alterna) {
  typeLineaServicio l;
  l.Servidores = std::move(servidores);
  l.Roles = std::move(roles);
  l.idPaciente = QString::fromUtf8(paciente);
  l.TieneDescripcionAlterna = alterna != nullptr;
  if (alterna) l.DescripcionAlterna = QString::fromUtf8(alterna);
  return l;
}

// Runs one table over the two flags. `sinCRLF` drops the "Personal Asignado: " heading as well as
// the closing line break, and `sinAlterna` leaves out the line's own text.
TEST(DescripcionesServicio, PersonalAsignado) {
  const QStringList dos{QStringLiteral("TEC1"), QStringLiteral("TEC2")};
  const QStringList roles{QStringLiteral("JEFE"), QStringLiteral("AYUD")};
  struct Caso {
    const char* nombre;
    typeLineaServicio linea;
    bool sinCRLF, sinAlterna;
    const char* esperado;
  };
  // With staff present, the line's own text comes after the break; without staff it stands alone,
  // with no heading or break. The last case gives two people and one role: TEC2 must still be
  // listed, with empty parentheses, rather than dropped or read past the end of the role list.
  const Caso casos[] = {
      {"dos con salto", lineaCon(dos, roles, "", nullptr), false, false,
       "Personal Asignado: TEC1 (JEFE), TEC2 (AYUD).\r\n"},
      {"dos sin salto", lineaCon(dos, roles, "", nullptr), true, false, "TEC1 (JEFE), TEC2 (AYUD)."},
      {"con su texto", lineaCon(dos, roles, "", "Sin cargador"), false, false,
       "Personal Asignado: TEC1 (JEFE), TEC2 (AYUD).\r\nSin cargador"},
      {"su texto omitido", lineaCon(dos, roles, "", "Sin cargador"), false, true,
       "Personal Asignado: TEC1 (JEFE), TEC2 (AYUD).\r\n"},
      {"solo su texto", lineaCon({}, {}, "", "Sin cargador"), false, false, "Sin cargador"},
      {"sin nada", lineaCon({}, {}, "", nullptr), false, false, ""},
      {"un rol de menos", lineaCon(dos, {QStringLiteral("JEFE")}, "", nullptr), true, true,
       "TEC1 (JEFE), TEC2 ()."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DescripcionesServicio::DescripcionPersonalAsignado(c.linea, c.sinCRLF, c.sinAlterna),
              QString::fromUtf8(c.esperado));
  }
}

// Here each part begins with its own line break, so the result can be appended to an item's text
// and is empty when there is nothing to add. The line's own text must not show up in any case,
// even where the line carries one.
TEST(DescripcionesServicio, ConElServidoYSuPersonal) {
  const QString actor = QStringLiteral("Paciente:");
  const QStringList dos{QStringLiteral("TEC1"), QStringLiteral("TEC2")};
  const QStringList roles{QStringLiteral("JEFE"), QStringLiteral("AYUD")};
  struct Caso {
    const char* nombre;
    typeLineaServicio linea;
    const char* paciente;
    const char* esperado;
  };
  // The patient passed in wins over the line's: PAC1 is expected although the line says PAC9. With
  // an empty argument the line's PAC9 is used, and with neither the patient row disappears.
  const Caso casos[] = {
      {"paciente dado y personal", lineaCon(dos, roles, "PAC9", "Nunca"), "PAC1",
       "\r\nPaciente: PAC1\r\nPor: TEC1 (JEFE), TEC2 (AYUD)."},
      {"el de la línea", lineaCon({}, {}, "PAC9", nullptr), "", "\r\nPaciente: PAC9"},
      {"solo personal", lineaCon(dos, roles, "", nullptr), "", "\r\nPor: TEC1 (JEFE), TEC2 (AYUD)."},
      {"nada", lineaCon({}, {}, "", "Su texto no va"), "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(DescripcionesServicio::DescripcionServicioActor(c.linea, QString::fromUtf8(c.paciente), actor),
              QString::fromUtf8(c.esperado));
  }
  // The same precedence one level up: the order's patient PAC3 hides the line's PAC9, and once the
  // order has none the line's is used.
  typeDatosServicio orden;
  orden.idPaciente = QStringLiteral("PAC3");
  EXPECT_EQ(DescripcionesServicio::DescripcionRenglonServicio(orden, lineaCon({}, {}, "PAC9", nullptr), actor),
            QStringLiteral("\r\nPaciente: PAC3"));
  orden.idPaciente.clear();
  EXPECT_EQ(DescripcionesServicio::DescripcionRenglonServicio(orden, lineaCon({}, {}, "PAC9", nullptr), actor),
            QStringLiteral("\r\nPaciente: PAC9"));
}

// A descriptor form that answers as the case says.
class DescriptorPrueba : public IDescriptorServicio {
 public:
  bool disponible = true;
  bool acepta = true;
  QString mascara;
  bool Disponible() const override { return disponible; }
  // Fills both outputs even when it is about to answer false, so the test can tell whether the
  // caller discards what a cancelled form left behind.
  bool PedirDescriptorServicio(QObject*, const QString& m, QString& texto, QString& auxiliar) override {
    // Kept so the test can see whether the form was reached at all, and with which mask.
    mascara = m;
    texto = QStringLiteral("Color: rojo");
    auxiliar = QStringLiteral("R");
    return acepta;
  }
};

TEST(DescripcionesServicio, PedirDescriptor) {
  struct Caso {
    const char* nombre;
    bool disponible, acepta, resultado;
    const char* texto;
    const char* aux;
  };
  for (const Caso& c : {Caso{"aceptado", true, true, true, "Color: rojo", "R"},
                        Caso{"cerrado sin aceptar", true, false, false, "", ""},
                        Caso{"no instalado", false, true, false, "", ""}}) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    DescriptorPrueba d;
    d.disponible = c.disponible;
    d.acepta = c.acepta;
    // Both start with a value, so an output left untouched can be told from one that was cleared.
    QString texto = QStringLiteral("previo"), aux = QStringLiteral("previo");
    EXPECT_EQ(DescripcionesServicio::PedirDescriptorServicio(d, QStringLiteral("MASC1"), texto, aux, nullptr),
              c.resultado);
    EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(aux, QString::fromUtf8(c.aux));
    // An empty mask proves that an unavailable form is never asked.
    EXPECT_EQ(d.mascara, c.disponible ? QStringLiteral("MASC1") : QString());
    // The user gets a message only when the form is unavailable; closing it without accepting is
    // silent.
    EXPECT_EQ(!mensajes.preguntas().empty(), !c.disponible);
  }
}

class DescripcionesConBase : public PruebaSelectores {};

TEST_P(DescripcionesConBase, ItemQueNombraLaOrden) {
  // Order B: its service line first; the fixture's order: a sale item and
  // a service whose item is known now; an order of supplies only.
  const qint32 soloInsumos = orden("PAC1", "2026-05-04 08:00:00", false, true);
  // CABLE is a known item with a description, so the expected "SERVICIO" comes from the order
  // having no line of type 0, not from a failed item lookup.
  renglon(soloInsumos, 3, "CABLE", "1", "0", "0", "0", nullptr);
  renglon(soloInsumos, 2, "CABLE", "1", "0", "0", "0", nullptr);
  struct Caso {
    qint32 orden;
    const char* esperado;
  };
  // The last case is an order number that does not exist: it gets the fallback text too.
  for (const Caso& c : {Caso{ordenB_, "LIMPIEZA DENTAL"}, Caso{idOrden_, "REPARACION DE EQUIPO"},
                        Caso{soloInsumos, "SERVICIO"}, Caso{999999, "SERVICIO"}}) {
    SCOPED_TRACE(c.orden);
    EXPECT_EQ(DescripcionesServicio::DescripcionItemServicio(estacion_, c.orden, QStringLiteral("SERVICIO")),
              QString::fromUtf8(c.esperado));
  }
}

TEST_P(DescripcionesConBase, RolesDeUnDepartamento) {
  // Starts from an empty table so the expected strings list exactly the three roles added next.
  sql("DELETE FROM RolesServicio");
  for (const char* r : {"AYUD", "JEFE", "TEC"})
    sql(QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion) VALUES ('%1', '%1')").arg(QLatin1String(r)));
  sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D1', 'TALLER')");
  sql("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('D2', 'CLINICA')");
  sql("INSERT INTO DepartamentosRoles (idDepartamento, idRol) VALUES ('D2', 'TEC')");
  const QString tabla = QStringLiteral("DepartamentosRoles"), clave = QStringLiteral("idDepartamento");
  // Loads the links and flattens them to one string, "+" for linked and "-" for not, in the order
  // the load returns them. It also expects every load to succeed.
  auto leer = [&](const QString& valor) {
    std::vector<RolesAsociadosServicio::Rol> l;
    EXPECT_TRUE(RolesAsociadosServicio::CargarRolesAsociados(estacion_, tabla, clave, valor, l));
    QStringList r;
    for (const auto& x : l) r << x.idRol + (x.Marcado ? QStringLiteral("+") : QStringLiteral("-"));
    return r.join(u',');
  };
  // An empty key may be read, giving all roles unticked, although saving under one is refused
  // further down.
  EXPECT_EQ(leer(QString()), QStringLiteral("AYUD-,JEFE-,TEC-"));
  EXPECT_EQ(leer(QStringLiteral("D1")), QStringLiteral("AYUD-,JEFE-,TEC-"));
  EXPECT_EQ(leer(QStringLiteral("D2")), QStringLiteral("AYUD-,JEFE-,TEC+"));

  struct Caso {
    const char* nombre;
    std::vector<RolesAsociadosServicio::Rol> lista;
    bool ok;
    const char* d1;
  };
  using R = RolesAsociadosServicio::Rol;
  // The cases run in sequence on D1, each replacing what the one before saved. The failing case
  // relies on "ninguno" having just emptied the links: a partial write would show as AYUD+ or
  // TEC+.
  const Caso casos[] = {
      {"todos", {R{"AYUD", true}, R{"JEFE", true}, R{"TEC", true}}, true, "AYUD+,JEFE+,TEC+"},
      {"uno", {R{"AYUD", false}, R{"JEFE", true}, R{"TEC", false}}, true, "AYUD-,JEFE+,TEC-"},
      {"ninguno", {R{"AYUD", false}, R{"JEFE", false}, R{"TEC", false}}, true, "AYUD-,JEFE-,TEC-"},
      // A role twice breaks the key at the second insert: the links stay as
      // they were, not half rewritten.
      {"falla a medias", {R{"AYUD", true}, R{"TEC", true}, R{"TEC", true}}, false, "AYUD-,JEFE-,TEC-"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Drops the messages of the previous case, so the check below counts only those of this save.
    mensajes_.limpiar();
    EXPECT_EQ(RolesAsociadosServicio::GuardarRolesAsociados(estacion_, tabla, clave, QStringLiteral("D1"), c.lista),
              c.ok);
    EXPECT_EQ(leer(QStringLiteral("D1")), QString::fromLatin1(c.d1));
    EXPECT_EQ(mensajes_.preguntas().empty(), c.ok);
    // The other department keeps its link.
    EXPECT_EQ(leer(QStringLiteral("D2")), QStringLiteral("AYUD-,JEFE-,TEC+"));
  }
  // Only link tables the program knows, and a record that has a key.
  std::vector<RolesAsociadosServicio::Rol> l{R{"JEFE", true}};
  // Counted beforehand because the first table name below carries a DELETE on Items; the count is
  // compared after the refusals.
  const int items = valor("SELECT COUNT(*) FROM Items").toInt();
  // Three ways to be refused: a table name with extra SQL, a known table with the wrong key
  // column, and a table and column that both exist but are not a link table. Loading must refuse
  // them just as saving does.
  for (const auto& [t, k] : {std::pair{"DepartamentosRoles; DELETE FROM Items", "idDepartamento"},
                             std::pair{"DepartamentosRoles", "idRol"}, std::pair{"Items", "idItem"}}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(RolesAsociadosServicio::GuardarRolesAsociados(estacion_, QString::fromLatin1(t),
                                                               QString::fromLatin1(k), QStringLiteral("D1"), l));
    std::vector<RolesAsociadosServicio::Rol> x;
    EXPECT_FALSE(RolesAsociadosServicio::CargarRolesAsociados(estacion_, QString::fromLatin1(t),
                                                              QString::fromLatin1(k), QStringLiteral("D1"), x));
  }
  EXPECT_FALSE(RolesAsociadosServicio::GuardarRolesAsociados(estacion_, tabla, clave, QString(), l));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM Items").toInt(), items);
  // The refused saves all carried JEFE ticked, so JEFE- here shows that none of them wrote to D1.
  EXPECT_EQ(leer(QStringLiteral("D1")), QStringLiteral("AYUD-,JEFE-,TEC-"));
  // A key that looks like SQL is a key like any other.
  EXPECT_EQ(leer(QStringLiteral("D2' OR '1'='1")), QStringLiteral("AYUD-,JEFE-,TEC-"));
}

}  // namespace

// GoogleTest runs TEST_P cases only for an instantiated suite; the plain TEST cases above need no
// database and run without this.
VELMORA_EN_CADA_MOTOR(DescripcionesConBase);

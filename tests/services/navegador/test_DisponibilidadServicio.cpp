// The availability of a day on both engines: elements booked for their
// stock or beyond it, stock only in another inventory, elements kept in no
// warehouse "DEF", several stock rows of one element, orders that do not
// count, an agenda over several days, and the services.
#include "PruebaNavegador.h"
#include "ordenes/DisponibilidadServicio.h"

namespace {

using R = DisponibilidadServicio::Restriccion;
using P = DisponibilidadServicio::Pestana;

// Books elements and services around 10 May 2026 so that the cases differ only in day, kind and
// tab. Orders that must not count ask for 5 units, more than any stock of E2 or S1 in INV1, so
// counting one by mistake would change the result.
class Disponibilidad : public PruebaNavegador {
 protected:
  const QDate dia{2026, 5, 10};
  void SetUp() override {
    PruebaNavegador::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cliente("CLI1", "ANA PEREZ");
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, UsoInterno, EsServicio) VALUES "
                       "('ELEM', 'SALAS', 1, 0), ('SERV', 'SERVICIOS', 0, 1), ('OTRO', 'OTROS', 0, 0)"));
    // Item and department in one string. X1 belongs to a department that is neither for internal
    // use nor a service, so it must appear in no list although it is booked.
    for (const char* i : {"E1|ELEM", "E2|ELEM", "E3|ELEM", "E4|ELEM", "S1|SERV", "S2|SERV", "X1|OTRO"}) {
      const QStringList p = QString::fromLatin1(i).split(u'|');
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('%1', 'ITEM %1', '%2')")
              .arg(p[0], p[1]));
    }
    // E1 is kept in two units (summed), E3 only in another inventory, E4
    // in no warehouse "DEF" at all.
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, Cantidad) VALUES "
                       "('INV1', 'DEF', 'E1', 'UND', 1), ('INV1', 'DEF', 'E1', 'CAJ', 1), "
                       "('INV1', 'DEF', 'E2', 'UND', 1), ('INV2', 'DEF', 'E3', 'UND', 5), "
                       "('INV1', 'OTRO', 'E4', 'UND', 9), ('INV1', 'DEF', 'S1', 'UND', 3), "
                       "('INV1', 'DEF', 'X1', 'UND', 3)"));
    // Agenda|AgendaFecha|AgendaFin|AgendaFinFecha|Abierto|Valido, then lines.
    orden("1, '2026-05-10 09:00:00', 0, NULL, 1, 1", {"E1|1", "E2|1", "E3|1", "E4|1", "S1|1", "S2|1", "X1|5"});
    // Adds a second booking of E1 on the 10th, and is the only one on the 9th and the 11th.
    orden("1, '2026-05-08 15:00:00', 1, '2026-05-11 12:00:00', 1, 1", {"E1|1"});  // three days and more
    orden("1, '2026-05-10 09:00:00', 0, NULL, 0, 1", {"E2|5", "S1|5"});           // not open
    orden("1, '2026-05-10 09:00:00', 0, NULL, 1, 0", {"E2|5", "S1|5"});           // not valid
    orden("0, '2026-05-10 09:00:00', 0, NULL, 1, 1", {"E2|5", "S1|5"});           // not on the agenda
    orden("1, '2026-05-13 09:00:00', 0, NULL, 1, 1", {"E2|5", "S1|5"});           // another day
    // An end date without its mark: the start day only.
    orden("1, '2026-05-05 09:00:00', 0, '2026-05-15 09:00:00', 1, 1", {"E2|5", "S1|5"});
  }
  // Takes the six agenda values as a piece of SQL in the column order of the INSERT, and each line
  // as item|quantity.
  void orden(const char* valores, std::initializer_list<const char*> lineas) {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Agenda, AgendaFecha, AgendaFin, AgendaFinFecha, "
                       "Abierto, Valido) VALUES ('CLI1', ") +
        QLatin1String(valores) + u')');
    QSqlQuery q(db());
    // The highest number is that of the order just inserted, as the numbers grow and nothing else
    // inserts meanwhile.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")) && q.next());
    const int id = q.value(0).toInt();
    for (const char* l : lineas) {
      const QStringList p = QString::fromLatin1(l).split(u'|');
      // The number replaces %1 first; the call with two arguments then fills %2 and %3 together,
      // so the text of an item is never scanned for markers.
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant) VALUES (%1, 1, '%2', %3)")
              .arg(id)
              .arg(p[0], p[1]));
    }
  }
  // Gives item|department|availability for each row, with the inventory fixed at INV1. A failed
  // query is reported with the database's error instead of passing for an empty day.
  QStringList lista(const QDate& d, R r, P p) {
    std::vector<DisponibilidadServicio::Fila> filas;
    EXPECT_TRUE(DisponibilidadServicio(db_).Consultar(d, r, p, QStringLiteral("INV1"), filas, false))
        << db_.UltimoError().text().toStdString();
    QStringList t;
    for (const auto& f : filas) t << f.idItem + u'|' + f.idDepartamento + u'|' + f.TextoDisp();
    return t;
  }
};

TEST_P(Disponibilidad, CadaCasoDelDia) {
  struct Caso {
    const char* nombre;
    QDate dia;
    R r;
    P p;
    QStringList esperada;
  };
  // On the 10th E1 has 1 + 1 in stock and two bookings, leaving 0; E2 has 1 - 1 = 0; E3 has
  // nothing in INV1, so 0 - 1 = -1. E4 has no "DEF" row in any inventory and stays free though
  // booked. On the 13th E2 is 1 - 5 = -4. S1 keeps 3 against 1 booked and is free, while S2 has no
  // stock and is listed as occupied; services show "Si" in both tabs.
  const Caso casos[] = {
      {"libres: sólo el elemento sin existencia DEF", dia, R::ElementosOcupar, P::Disponibles, {"E4|ELEM|Si"}},
      {"ocupados: por su existencia, sumadas las unidades; existencia en otro inventario", dia, R::ElementosOcupar,
       P::Ocupados, {"E1|ELEM| 0", "E2|ELEM| 0", "E3|ELEM| -1"}},
      {"la víspera sólo cuenta la agenda de varios días", dia.addDays(-1), R::ElementosOcupar, P::Disponibles,
       {"E1|ELEM| 1", "E2|ELEM|Si", "E3|ELEM|Si", "E4|ELEM|Si"}},
      {"el último día de la agenda de varios días", dia.addDays(1), R::ElementosOcupar, P::Disponibles,
       {"E1|ELEM| 1", "E2|ELEM|Si", "E3|ELEM|Si", "E4|ELEM|Si"}},
      {"pasada la agenda nada está ocupado", dia.addDays(2), R::ElementosOcupar, P::Ocupados, {}},
      {"pasada la agenda todo libre", dia.addDays(2), R::ElementosOcupar, P::Disponibles,
       {"E1|ELEM|Si", "E2|ELEM|Si", "E3|ELEM|Si", "E4|ELEM|Si"}},
      {"servicios libres: existencia mayor que lo reservado", dia, R::Servicios, P::Disponibles, {"S1|SERV|Si"}},
      {"servicios ocupados", dia, R::Servicios, P::Ocupados, {"S2|SERV|Si"}},
      {"la orden de otro día", QDate(2026, 5, 13), R::ElementosOcupar, P::Ocupados, {"E2|ELEM| -4"}},
      {"una fecha de fin sin su marca no alarga la agenda", QDate(2026, 5, 6), R::ElementosOcupar, P::Ocupados, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(lista(c.dia, c.r, c.p), c.esperada) << c.nombre;
}

// The answer comes from the item's department: ELEM is marked for internal use and SERV is not. An
// item that does not exist gives false, not an error.
TEST_P(Disponibilidad, DepartamentoDeUsoInterno) {
  DisponibilidadServicio d(db_);
  EXPECT_TRUE(d.EsUsoInterno(QStringLiteral("E1")));
  EXPECT_FALSE(d.EsUsoInterno(QStringLiteral("S1")));
  EXPECT_FALSE(d.EsUsoInterno(QStringLiteral("NOHAY")));
}

// Unit 0 moves a day, 1 a week and 2 a month. A month without that day stops at its last one, so
// 31 January goes to 28 February. The day is otherwise kept: 29 February goes to 29 March and not
// to the 31st.
TEST_P(Disponibilidad, MoverFecha) {
  struct Caso {
    QDate desde;
    int unidad;
    bool arriba;
    QDate hasta;
  };
  const Caso casos[] = {{QDate(2026, 1, 31), 2, true, QDate(2026, 2, 28)},
                        {QDate(2026, 3, 31), 2, false, QDate(2026, 2, 28)},
                        {QDate(2026, 12, 31), 0, true, QDate(2027, 1, 1)},
                        {QDate(2026, 5, 10), 1, false, QDate(2026, 5, 3)},
                        {QDate(2024, 2, 29), 2, true, QDate(2024, 3, 29)}};
  for (const Caso& c : casos)
    EXPECT_EQ(DisponibilidadServicio::MoverFecha(c.desde, c.unidad, c.arriba), c.hasta)
        << c.desde.toString().toStdString() << " " << c.unidad;
}

VELMORA_EN_CADA_MOTOR(Disponibilidad);

}  // namespace

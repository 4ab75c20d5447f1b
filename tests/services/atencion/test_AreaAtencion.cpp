// The specialist's side on each engine: the area's patients of the staff
// member (codes compared without case) or of everyone, the checks an
// attention passes when re-read, what the history billed written alone,
// and a referral only while the patient is still in the area.
#include "PruebaAtencion.h"
#include "clinica/AreaAtencion.h"
#include "clsDB.h"

namespace {

using Estado = AreaAtencion::Estado;

class Especialista : public PruebaAtencion {
 protected:
  // Builds a new object per call on the first station's connection, with the company fixed to DEF.
  // An empty code stands for a user without a staff member.
  AreaAtencion area(const char* personal) {
    return AreaAtencion(db_, QStringLiteral("DEF"), QString::fromLatin1(personal));
  }
  // Keeps the order LlenarLista delivers, so comparisons against it check the sorting as well as
  // the selection.
  QList<qint32> lista(const char* personal) {
    QVector<FilaAtencion> f;
    EXPECT_TRUE(area(personal).LlenarLista(f));
    QList<qint32> r;
    for (const FilaAtencion& x : f) r << x.idAtencion;
    return r;
  }
};

TEST_P(Especialista, CadaUnoVeLosSuyosDelAreaYSinPersonalTodos) {
  // The first two visits are the ones that belong in the area. The four after them differ from the
  // first in one respect apiece: position 0, position 2, finished, or another company.
  const qint32 dr1 = atencion("idCompania, Posicion, Personal", "'DEF', 1, 'DR1'");
  const qint32 dr2 = atencion("idCompania, Posicion, Personal", "'DEF', 1, 'DR2'");
  atencion("idCompania, Posicion, Personal", "'DEF', 0, 'DR1'");
  atencion("idCompania, Posicion, Personal", "'DEF', 2, 'DR1'");
  atencion("idCompania, Posicion, Personal, Finiquitado", "'DEF', 1, 'DR1', 1");
  atencion("idCompania, Posicion, Personal", "'OTRA', 1, 'DR1'");
  EXPECT_EQ(lista("DR1"), QList<qint32>{dr1});
  EXPECT_EQ(lista("dr1"), QList<qint32>{dr1});
  EXPECT_EQ(lista("DR2"), QList<qint32>{dr2});
  // Without a staff member the filter on the person falls away, but the conditions on company,
  // position and finished state still hold back the other four.
  EXPECT_EQ(lista(""), (QList<qint32>{dr1, dr2}));
  EXPECT_EQ(AreaAtencion::Rotulo(2), QStringLiteral("Pacientes en Área de Atención (2):"));
  QString nombre;
  EXPECT_TRUE(area("dr1").NombrePersonal(nombre));
  EXPECT_EQ(nombre, QStringLiteral("DRA. RUIZ"));
  EXPECT_FALSE(area("").NombrePersonal(nombre));
}

TEST_P(Especialista, LaAtencionReleidaDecideSiSeAtiende) {
  struct Caso {
    const char* columnas;
    const char* valores;
    const char* personal;  // the user's staff member
    Estado esperado;
  };
  // The third case shows that a user without a staff member may attend anybody's patient, while
  // the fourth refuses the same visit to DR1. The last one is in the right position and assigned
  // to the right person, yet its account movement makes it count as paid.
  const Caso casos[] = {
      {"Posicion, Personal", "1, 'DR1'", "DR1", Estado::Lista},
      {"Posicion, Personal", "1, 'dr1'", "DR1", Estado::Lista},
      {"Posicion, Personal", "1, 'DR2'", "", Estado::Lista},
      {"Posicion, Personal", "1, 'DR2'", "DR1", Estado::OtroPersonal},
      {"Posicion, Personal", "0, 'DR1'", "DR1", Estado::Caduca},
      {"Posicion, Personal", "2, 'DR1'", "DR1", Estado::Caduca},
      {"Posicion, Personal, Finiquitado", "1, 'DR1', 1", "DR1", Estado::Caduca},
      {"Posicion, Personal, idMovimientoCuenta", "1, 'DR1', 4", "DR1", Estado::Pagada},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.valores) + " / " + k.personal);
    // Visits of earlier cases stay in the table; that does no harm because Verificar looks up the
    // id given here.
    const qint32 id = atencion(QStringLiteral("idCompania, ") + QLatin1String(k.columnas),
                               QStringLiteral("'DEF', ") + QLatin1String(k.valores));
    DatosAtencion d;
    EXPECT_EQ(area(k.personal).Verificar(id, d), k.esperado);
  }
  DatosAtencion d;
  EXPECT_EQ(area("DR1").Verificar(99999, d), Estado::NoEncontrada);
  // Set by hand because the failed look-up above brings no visit, and the message for OtroPersonal
  // names this person.
  d.Personal = QStringLiteral("DR2");
  EXPECT_EQ(AreaAtencion::Mensaje(Estado::Caduca, d),
            QStringLiteral("Este renglón está caduco, se refrescará el listado"));
  EXPECT_EQ(AreaAtencion::Mensaje(Estado::OtroPersonal, d),
            QStringLiteral("Este paciente está asignado a otro personal: DR2, favor consulte en la recepción si desea "
                           "que este paciente sea asignado a Ud."));
  EXPECT_EQ(AreaAtencion::Mensaje(Estado::Pagada, d), QStringLiteral("Este renglón ya aparece como pagado"));
}

TEST_P(Especialista, LoFacturadoSeEscribeSoloYLaRemisionSoloEnElArea) {
  const qint32 id = atencion("idCompania, Posicion, Personal, idServicio", "'DEF', 1, 'DR1', 5");
  // Adding 0 makes the database return the flag as a number, so its text compares as "0" on either
  // engine.
  const char* cols = "Posicion, idVenta, idMovimientoCuenta, idServicio, Personal, Finiquitado + 0";
  AreaAtencion a = area("DR1");
  // Nothing returned: nothing written.
  EXPECT_TRUE(a.RegistrarPagoAtencion(id, 0, 0, 0));
  EXPECT_EQ(fila(id, cols), QStringLiteral("1|NULL|NULL|5|DR1|0"));
  // A zero argument leaves its column alone: 44 lands in idMovimientoCuenta, while idVenta stays
  // NULL and idServicio keeps its 5.
  EXPECT_TRUE(a.RegistrarPagoAtencion(id, 0, 44, 0));
  EXPECT_EQ(fila(id, cols), QStringLiteral("1|NULL|44|5|DR1|0"));
  EXPECT_FALSE(a.RegistrarPagoAtencion(99999, 0, 44, 0));

  // The referral changes the staff member and nothing else, and the movement 44 already recorded
  // does not prevent it.
  EXPECT_TRUE(a.Remitir(id, {QString(), QString(), QStringLiteral("DR2")}));
  EXPECT_EQ(fila(id, cols), QStringLiteral("1|NULL|44|5|DR2|0"));
  // The reception moved it on meanwhile: the referral writes nothing.
  sql(QStringLiteral("UPDATE AtencionClientePaciente SET Posicion = 2 WHERE idAtencion = %1").arg(id));
  EXPECT_FALSE(a.Remitir(id, {QString(), QString(), QStringLiteral("DR1")}));
  EXPECT_EQ(fila(id, cols), QStringLiteral("2|NULL|44|5|DR2|0"));
}

// TEST_P bodies do not run until their suite is instantiated; this does it for the engines.
VELMORA_EN_CADA_MOTOR(Especialista);

}  // namespace

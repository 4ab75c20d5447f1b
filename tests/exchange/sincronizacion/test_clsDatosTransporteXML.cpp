// Transport files against what they may carry and what stations may do with
// them, on each engine: broken structures, classes, files applied before
// with and without leave to apply them again, the registration inside the
// caller's transaction, and two stations applying one file at once.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "PruebaTransporteArchivos.h"
#include "clsRecordset.h"
#include "sincronizacion/clsDatosTransporteXML.h"

namespace {

class DatosTransporteXML : public PruebaTransporteArchivos {
 protected:
  // The "sin Contenido" row below removes this text byte for byte with its enclosing tags. Change
  // it here and it must change there too, or replace() finds nothing and that row holds the whole
  // file, which opens.
  QString contenido() { return QStringLiteral("<Conteos><R><Item>A</Item></R></Conteos>"); }
  // Called without arguments it gives the file that opens; the tests break it by changing one
  // argument or by editing the bytes.
  QByteArray bueno(const QString& clase = QStringLiteral("ConteoArticulos"), const QString& instancia = kGuid) {
    return documento(clase, instancia, contenido());
  }
};

TEST_P(DatosTransporteXML, LaEstructuraQueSeExige) {
  struct Caso {
    const char* nombre;
    QByteArray xml;
    bool abre;
  };
  const QByteArray x = bueno();
  auto sin = [&](const char* quitar) {
    // Works on a copy because QByteArray::replace edits in place and x is shared by the rows. A
    // pattern that does not occur leaves the copy equal to x, so a misspelt one shows up as a file
    // that opens when it should be refused.
    QByteArray b = x;
    return b.replace(quitar, "");
  };
  // The root name is matched with its case. Clase has to be present but may be empty, since its
  // value is judged later by ClaseOK; Instancia needs a value that is more than white space and
  // not too long, so 51 characters are refused.
  const Caso casos[] = {
      {"bueno", x, true},
      {"otra raiz", QByteArray(x).replace("TransporteVelmoraSystems", "TransporteOtro"), false},
      {"raiz en minusculas", QByteArray(x).replace("TransporteVelmoraSystems", "transportevelmorasystems"), false},
      {"sin Meta", "<TransporteVelmoraSystems><Contenido/></TransporteVelmoraSystems>", false},
      {"sin Contenido", sin("<Contenido><Conteos><R><Item>A</Item></R></Conteos></Contenido>"), false},
      {"sin Instancia", QByteArray(x).replace(kGuid.toUtf8(), "").replace("<Instancia></Instancia>", ""), false},
      {"Instancia vacia", bueno(QStringLiteral("ConteoArticulos"), QString()), false},
      {"Instancia en blanco", bueno(QStringLiteral("ConteoArticulos"), QStringLiteral("  \n ")), false},
      {"Instancia que no cabe", bueno(QStringLiteral("ConteoArticulos"), QString(51, u'x')), false},
      {"sin Clase", sin("<Clase>ConteoArticulos</Clase>"), false},
      {"clase vacia abre", bueno(QString()), true},
      {"sin cerrar", x.left(x.size() - 10), false},
      {"no es XML", "Item;Cuenta\nA;1\n", false},
      {"vacio", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The message recorder outlives each row, and the checks below count exactly one message, so
    // what an earlier row left must go first.
    mensajes_.limpiar();
    clsDatosTransporteXML t(local_);
    const QString ruta = archivo(c.xml);
    EXPECT_EQ(t.AbrirDatos(ruta, true), c.abre);
    // The path is kept for a refused file as well as for one that opened.
    EXPECT_EQ(t.RutaXML().toString(), ruta);
    if (c.abre) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      EXPECT_FALSE(t.Instancia().isEmpty());
    } else {
      // Asserted rather than expected, because the next check reads the last message and needs one
      // to be there.
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al intentar abrir archivo de transporte"));
      // Without Avisar the same file is refused silently.
      mensajes_.limpiar();
      clsDatosTransporteXML callado(local_);
      EXPECT_FALSE(callado.AbrirDatos(ruta, false));
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
  }
  // After an opening that failed there is no document to search: asking for a section must give an
  // empty node, which converts to false.
  clsDatosTransporteXML t(local_);
  EXPECT_FALSE(t.AbrirDatos(dir_.filePath(QStringLiteral("no-existe.xml")), false));
  EXPECT_FALSE(t.SeleccionarNodoContenido(QStringLiteral("Conteos")));
}

TEST_P(DatosTransporteXML, NadaDeFueraDelArchivoSeLee) {
  // A DOCTYPE that names an outside file and nested entities: nothing is
  // read from the machine, nothing expanded.
  const QByteArray xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE TransporteVelmoraSystems [<!ENTITY x SYSTEM \"file:///etc/hostname\">"
      "<!ENTITY a \"aaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
      "<TransporteVelmoraSystems><Meta><Clase>&x;</Clase><Instancia>&b;</Instancia></Meta><Contenido/>"
      "</TransporteVelmoraSystems>";
  clsDatosTransporteXML t(local_);
  // The result is left unchecked on purpose of the test's rule: refusing the file and opening it
  // with the entities left alone are both acceptable, as long as no outside or expanded text comes
  // out.
  t.AbrirDatos(archivo(xml), false);
  // A full expansion of b would give eight copies of a. Looking for just four letters also catches
  // an expansion that stopped after one level.
  EXPECT_FALSE(t.Instancia().contains(QStringLiteral("aaaa")));
  QFile h(QStringLiteral("/etc/hostname"));
  if (h.open(QIODevice::ReadOnly)) {
    const QString maquina = QString::fromUtf8(h.readAll()).trimmed();
    // Every string contains the empty string, so an empty host name would make the check below
    // fail for no reason. Where the file cannot be read, this half of the test is skipped.
    if (!maquina.isEmpty()) {
      EXPECT_FALSE(t.clase().contains(maquina));
    }
  }
}

TEST_P(DatosTransporteXML, LaClaseSinDistinguirMayusculas) {
  clsDatosTransporteXML t(local_);
  ASSERT_TRUE(t.AbrirDatos(archivo(bueno(QStringLiteral("conteoARTICULOS"))), false));
  // The class comes back spelled as in the file; only the comparison in ClaseOK ignores case.
  EXPECT_EQ(t.clase(), QStringLiteral("conteoARTICULOS"));
  EXPECT_EQ(t.Instancia(), kGuid);
  EXPECT_TRUE(t.ClaseOK(QStringLiteral("ConteoArticulos"), true));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_FALSE(t.ClaseOK(QStringLiteral("TomaFisicaSeriales"), true));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Este archivo de transporte no contiene datos que correspondan con la función solicitada"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Archivo de transporte incompatible"));
  // A class of the file that is not the one asked for, through the whole
  // check.
  mensajes_.limpiar();
  clsDatosTransporteXML otro(local_);
  // This file opens and is not in the register, so the class is the only ground for refusing it.
  // The single message shows that the failure is not told a second time as an opening error.
  EXPECT_FALSE(otro.AbrirDatosYVerificar(archivo(bueno(QStringLiteral("TomaFisicaSeriales"))),
                                         QStringLiteral("ConteoArticulos"), true));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Archivo de transporte incompatible"));
}

TEST_P(DatosTransporteXML, LasSeccionesDelContenido) {
  clsDatosTransporteXML t(local_);
  ASSERT_TRUE(t.AbrirDatos(archivo(bueno()), false));
  EXPECT_STREQ(t.SeleccionarNodoContenido(QStringLiteral("Conteos")).name(), "Conteos");
  // Paths start below Contenido and take slashes to go deeper: Conteos, then R, then Item, whose
  // text is A.
  EXPECT_STREQ(t.SeleccionarNodoContenido(QStringLiteral("Conteos/R/Item")).child_value(), "A");
  EXPECT_FALSE(t.SeleccionarNodoContenido(QStringLiteral("Seriales")));
  // Element names keep their case, unlike the class of the file.
  EXPECT_FALSE(t.SeleccionarNodoContenido(QStringLiteral("conteos")));
  // A path that cannot be parsed must end as an empty node too, not as an exception reaching the
  // caller.
  EXPECT_FALSE(t.SeleccionarNodoContenido(QStringLiteral("][")));
}

TEST_P(DatosTransporteXML, UnArchivoAplicadoAntes) {
  // The register as other files left it, and whether this file may be
  // applied again.
  struct Caso {
    const char* nombre;
    QString clase;
    QString instancia;
    int reaplicar;
    bool puede;
  };
  // A file counts as applied only when class and instance both match a registered entry; sharing
  // just one of them does not block it. With both matching, PermitirReaplicar decides: 0 refuses,
  // 1 lets it through.
  const Caso casos[] = {
      {"nunca aplicado", {}, {}, 0, true},
      {"aplicado", QStringLiteral("ConteoArticulos"), kGuid, 0, false},
      {"aplicado, puede repetirse", QStringLiteral("ConteoArticulos"), kGuid, 1, true},
      {"otra clase con la misma instancia", QStringLiteral("TomaFisicaSeriales"), kGuid, 0, true},
      {"otra instancia", QStringLiteral("ConteoArticulos"), QStringLiteral("{OTRO}"), 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM ArchivosTransporteXML"));
    // An empty class stands for a register with no entries.
    if (!c.clase.isEmpty())
      sql(QStringLiteral("INSERT INTO ArchivosTransporteXML (Clase, Instancia, AbiertoPor, PermitirReaplicar) "
                         "VALUES (?, ?, 'OTRO', ?)"),
          {c.clase, c.instancia, c.reaplicar});
    mensajes_.limpiar();
    clsDatosTransporteXML t(local_);
    EXPECT_EQ(t.AbrirDatosYVerificar(archivo(bueno()), QStringLiteral("ConteoArticulos"), true), c.puede);
    if (c.puede) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
      // In the row that may be repeated the same class and instance are already registered, so
      // registering has to succeed over an existing entry as well as on an empty register.
      EXPECT_TRUE(t.RegistrarEnDB()) << t.Error().toStdString();
      // Looks for the entry instead of counting, because a seeded entry of another class or
      // instance can stand beside the new one.
      EXPECT_TRUE(registro().contains(QStringLiteral("ConteoArticulos|") + kGuid + QStringLiteral("|ALMACEN|0")));
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto,
                QStringLiteral("Este archivo de transporte fue aplicado a este sistema en una ocasión anterior y no "
                               "se puede repetir el proceso"));
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede aplicar archivo"));
      // The refusal leaves just the seeded entry.
      EXPECT_EQ(registro().size(), 1);
    }
  }
  // A file of another class applied before is told as applied before, not
  // as incompatible.
  mensajes_.limpiar();
  clsDatosTransporteXML t(local_);
  // Instance {S} is not used by the rows above, so what the loop left in the register does not
  // matter. The file now fails both checks, and the title of the one message shows that the
  // register is consulted before the class.
  sql(QStringLiteral("INSERT INTO ArchivosTransporteXML (Clase, Instancia) VALUES ('TomaFisicaSeriales', '{S}')"));
  EXPECT_FALSE(t.AbrirDatosYVerificar(archivo(bueno(QStringLiteral("TomaFisicaSeriales"), QStringLiteral("{S}"))),
                                      QStringLiteral("ConteoArticulos"), true));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("No se puede aplicar archivo"));
}

TEST_P(DatosTransporteXML, ElRegistroVaEnLaTransaccionDelQueAplica) {
  const QString ruta = archivo(bueno());
  {
    // Rolled back with what was applied: the file may be applied again.
    clsDatosTransporteXML t(local_);
    ASSERT_TRUE(t.AbrirDatosYVerificar(ruta, QStringLiteral("ConteoArticulos"), false));
    ASSERT_TRUE(local_.vBeginTrans());
    // Registering must not commit by itself: if it did, the entry would survive the rollback below
    // and the file would be blocked although nothing of it was kept.
    EXPECT_TRUE(t.RegistrarEnDB()) << t.Error().toStdString();
    local_.vRollBackTrans();
    EXPECT_TRUE(registro().isEmpty());
  }
  clsDatosTransporteXML primero(local_), segundo(local_);
  ASSERT_TRUE(primero.AbrirDatosYVerificar(ruta, QStringLiteral("ConteoArticulos"), false));
  // Both are verified while the register is still empty, so passing the verification does not
  // reserve the file. The decision falls in RegistrarEnDB.
  ASSERT_TRUE(segundo.AbrirDatosYVerificar(ruta, QStringLiteral("ConteoArticulos"), false));
  ASSERT_TRUE(local_.vBeginTrans());
  EXPECT_TRUE(primero.RegistrarEnDB()) << primero.Error().toStdString();
  ASSERT_TRUE(local_.vCommitTrans(false));
  // The second one found it registered while it applied the file: it is
  // told so and adds nothing, and its own application goes back.
  EXPECT_FALSE(segundo.RegistrarEnDB());
  EXPECT_EQ(segundo.Error(), clsDatosTransporteXML::kTextoAplicadoAntes);
  EXPECT_EQ(registro(), QStringList{QStringLiteral("ConteoArticulos|") + kGuid + QStringLiteral("|ALMACEN|0")});
  // Both were opened without notices, so the refusal reaches the caller through Error() and not on
  // the screen.
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(DatosTransporteXML, DosEstacionesAplicandoUnArchivoALaVez) {
  const QString ruta = archivo(bueno());
  // The order in which the two threads run differs from one round to the next, so the race is
  // repeated from cleared tables.
  for (int vez = 0; vez < 5; ++vez) {
    SCOPED_TRACE(vez);
    sql(QStringLiteral("DELETE FROM ArchivosTransporteXML"));
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable LIKE 'APL%'"));
    // Holds each station until both have verified. Without it the slower one could find the file
    // already registered and be refused at verification, and the two registrations would never
    // compete.
    std::barrier juntas(2);
    // Each thread writes only its own element, and both are read after the join, so no lock is
    // needed.
    bool ok[2] = {false, false};
    const auto estacion = [&](int n) {
      EnConexionPropia(otraEstacion(), [&](clsDB& db) {
        clsDatosTransporteXML t(db);
        const bool verificado = t.AbrirDatosYVerificar(ruta, QStringLiteral("ConteoArticulos"), false);
        juntas.arrive_and_wait();
        // Tested after the barrier, not before: a station that left without arriving would keep
        // the other waiting for ever.
        if (!verificado) return;
        // The application and the registration, in one transaction.
        ok[n] = db.EjecutarTransaccion(
                    [&] {
                      return db.EjecutarSQLParam(
                                 QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (?, 0, 1)"),
                                 nullptr, {QStringLiteral("APL%1").arg(n)}, {.avisarError = false}) &&
                             t.RegistrarEnDB();
                    },
                    1) == clsDB::FinTransaccion::Confirmada;
      });
    };
    std::thread otra([&] { estacion(1); });
    estacion(0);
    otra.join();
    // Exactly one station may confirm; equal values would mean that both applied the file or that
    // neither did.
    EXPECT_NE(ok[0], ok[1]);
    EXPECT_EQ(registro().size(), 1);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE idVariable LIKE 'APL%'")));
    ASSERT_TRUE(q.next());
    // One row left proves that the loser's insert went back along with its failed registration.
    EXPECT_EQ(q.value(0).toInt(), 1);
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DatosTransporteXML);

// Offline answer packages on each engine: one made for another database or
// point is refused with its box; one applied is recorded once and refused
// the next time; one that would change users, groups, rights, passwords or
// the program is refused with a box and a log line; a failing handler
// records nothing. Two stations that apply one package at once: one applies
// it. A station killed while it applies one: nothing of it is kept and the
// package can be applied again.
#include <barrier>
#include <mutex>
#include <thread>

#include "EstacionMatable.h"
#include "PruebaRespuestas.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "intercambio/RespuestasServidor.h"

namespace {

// These three texts are compared whole with the box shown, so a change of wording or line breaks
// in the program has to be made here too.
const QString kOtraBase =
    QStringLiteral("Este archivo no se puede utilizar en esta base de datos. Favor asegurese de seleccionar el archivo "
                   "correcto");
const QString kOtroPunto = QStringLiteral(
    "La información de la empresa de la base de datos no coincide con la del archivo.\n\nPosiblemente la base de "
    "datos requiera homologación con VelmoraCloud");
const QString kAplicado = QStringLiteral(
    "Este archivo de transporte fue aplicado a este sistema en una ocasión anterior y no se puede repetir el proceso");

// The tests prove what was applied in two ways: registrados() counts the packages recorded, and
// Reintentos in ecRespuestaTransaccion shows whether the handler's change was kept. Both must move
// together.
class PaqueteFueraDeLinea : public PruebaRespuestas {
 protected:
  // Opens the package as the loader does and applies it.
  bool aplicar(SincronizacionXML& p, const Respuesta& r) {
    // The environment hands these bytes to the opening call, so they have to be set first.
    entorno_.paquete = r.xml();
    // A package may be refused on opening, before anything is activated, or later by Activar().
    // Both give false, so a test that cares about the stage looks at the boxes or the log.
    if (!p.AbrirArchivoFueraDeLineaOK()) return false;
    EXPECT_TRUE(p.ModoFueraDeLinea());
    p.Activar();
    // Checked after success and failure alike: a transaction left open would keep its changes
    // pending and affect the next step on this connection.
    EXPECT_EQ(p.DB().NivelTransaccion(), 0);
    return p.ResultadoTransaccion;
  }
  bool aplicar(const Respuesta& r) {
    auto p = procesador();
    return aplicar(*p, r);
  }
  // The guid identifies the package: it ends up in the Instancia column, and two packages made
  // with the same one count as the same package even when their bodies differ.
  Respuesta paquete(const char* tipo, const QString& guid, const QString& cuerpo = QString()) const {
    Respuesta r;
    r.tipo = QString::fromLatin1(tipo);
    r.cuerpo = cuerpo;
    r.punto = punto(guid);
    return r;
  }
  // Reports the answer as not successful, which adds one to its Reintentos. Being a sum and not a
  // fixed value, it would also show a package applied twice.
  static QString reintentar(const char* id) {
    return QStringLiteral("<respuestas><r><idRespuesta>%1</idRespuesta><Exito>0</Exito></r></respuestas>")
        .arg(QLatin1String(id));
  }
  // The row has to exist before a package made by reintentar() is applied, since its counter is
  // what the tests read.
  void respuestaDebida(const char* id) {
    sql(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo) VALUES ('%1', 'CRITEM')")
            .arg(QLatin1String(id)));
  }
};

TEST_P(PaqueteFueraDeLinea, SoloSeAplicaUnaVezEnSuBaseYSuPunto) {
  // The order of the rows matters. The first three are refused with the guid {P1} and the fourth
  // is still applied, so a refusal does not use up the package. The fifth is refused because the
  // fourth was recorded.
  const struct {
    const char* nombre;
    Respuesta r;
    bool aplicada;
    QString aviso;
  } casos[] = {
      {"otra base", {"97", "", "1", Respuesta().version, punto("{P1}", QString(), "{OTRA}")}, false, kOtraBase},
      {"otro inventario", {"97", "", "1", Respuesta().version, punto("{P1}", "OTRO")}, false, kOtroPunto},
      {"sin su id", {"97", "", "1", Respuesta().version, punto("{P1}").remove("<guid>{P1}</guid>")}, false, QString()},
      {"la primera vez", paquete("97", "{P1}"), true, QString()},
      {"la segunda vez", paquete("97", "{P1}"), false, kAplicado},
      {"un pedido que no cambia nada", paquete("0", "{P2}"), true, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    EXPECT_EQ(aplicar(c.r), c.aplicada);
    // An empty aviso means that no box may appear, even on a refusal, as with the package that
    // lacks its own id.
    if (c.aviso.isEmpty()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, c.aviso);
    }
  }
  // {P1} and {P2}: a package that changes nothing is recorded as well.
  EXPECT_EQ(registrados(), 2);
  EXPECT_EQ(valor("SELECT AbiertoPor FROM ArchivosTransporteXML WHERE Instancia = '{P1}'").toString(),
            QStringLiteral("ANA"));
  // Online, the same answer records nothing.
  Respuesta enLinea;
  enLinea.tipo = QStringLiteral("97");
  auto p = procesador();
  ASSERT_TRUE(p->XML(enLinea.xml()));
  p->Activar();
  EXPECT_TRUE(p->ResultadoTransaccion);
  // Even when called directly, the recording does nothing for an answer that was not opened as a
  // package.
  EXPECT_FALSE(p->RegistrarArchivoEnDB());
  EXPECT_EQ(registrados(), 2);
}

TEST_P(PaqueteFueraDeLinea, NoCambiaLaSeguridadNiElPrograma) {
  RegistroEventosEnMemoria eventos;
  // Shared by all the rows and not set back, so a handler that ran in one row would fail the check
  // in that row and the following ones.
  int corridas = 0;
  const auto contar = [&](SincronizacionXML&) {
    ++corridas;
    return true;
  };
  // Type 99 becomes a program update just when the program is older than the answer, so the
  // version is set low for the last row.
  entorno_.version = {1, 0, 0};
  // The protected tables are placed at different depths: next to ordinary items, inside a list
  // under another element, and directly at the root. One row names usuarios in lower case and
  // another uses PermisosTemp. A check of the action's name alone would let these through.
  const struct {
    const char* nombre;
    Respuesta r;
  } casos[] = {
      {"perfiles de seguridad", paquete("3", "{S1}", "<proceder>1</proceder><def>x</def>")},
      {"usuarios en los datos iniciales",
       paquete("20", "{S2}", "<predata><Items><idItem>I</idItem></Items><usuarios><idUsuario>X</idUsuario></usuarios>"
                             "</predata>")},
      {"permisos en una lista", paquete("2", "{S3}", "<botones><PermisosTemp><idGrupo>G</idGrupo></PermisosTemp></botones>")},
      {"grupos en la raíz", paquete("97", "{S4}", "<Grupos><idGrupo>G</idGrupo></Grupos>")},
      {"una actualización del programa", paquete("99", "{S5}")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    eventos.limpiar();
    auto p = procesador();
    // Counting handlers are registered under these actions, so a refusal that came after the
    // handler would show in corridas.
    for (const char* a : {"Recibir Perfiles de Seguridad", "Recibir Cambios Recientes en Items",
                          "Recibir actualización del Menú Board", "Descargar actualización del programa"})
      p->RegistrarManejador(QString::fromUtf8(a), contar);
    EXPECT_FALSE(aplicar(*p, c.r));
    EXPECT_EQ(corridas, 0);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("solo se reciben en línea")));
    EXPECT_TRUE(p->TextoProceso().contains(QStringLiteral("solo se reciben en línea")));
    ASSERT_EQ(eventos.entradas().size(), 1u);
    EXPECT_EQ(eventos.entradas()[0].tipo, EntradaEvento::Advertencia);
  }
  // The refused packages are not recorded, so their ids are not spent.
  EXPECT_EQ(registrados(), 0);
  // Online the same profiles reach their handler.
  Respuesta enLinea;
  enLinea.tipo = QStringLiteral("3");
  auto p = procesador();
  p->RegistrarManejador(QStringLiteral("Recibir Perfiles de Seguridad"), contar);
  ASSERT_TRUE(p->XML(enLinea.xml()));
  p->Activar();
  // Exactly 1 also confirms that none of the package rows above reached the counter.
  EXPECT_EQ(corridas, 1);
  EXPECT_TRUE(p->ResultadoTransaccion);
}

TEST_P(PaqueteFueraDeLinea, UnManejadorQueFallaNoLoRegistra) {
  respuestaDebida("{A}");
  EXPECT_FALSE(aplicar(paquete("1", "{F1}")));  // no respuestas: the handler fails
  EXPECT_EQ(registrados(), 0);
  // The same guid as the failed attempt, now with a body the handler accepts: a failure must leave
  // the package usable.
  EXPECT_TRUE(aplicar(paquete("1", "{F1}", reintentar("{A}"))));
  EXPECT_EQ(registrados(), 1);
  EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion"), 1);
}

TEST_P(PaqueteFueraDeLinea, SinSuRegistroNoSeAplica) {
  respuestaDebida("{A}");
  // Makes the insert of the package's record fail. Reintentos must then read 0, whether the
  // handler's update was undone or was not reached.
  fallarCambiosDe(QStringLiteral("ArchivosTransporteXML"), QStringLiteral("INSERT"));
  auto p = procesador();
  EXPECT_FALSE(aplicar(*p, paquete("1", "{R1}", reintentar("{A}"))));
  EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion"), 0) << "the change goes with its record";
  EXPECT_EQ(registrados(), 0);
  EXPECT_TRUE(p->TextoProceso().endsWith(QStringLiteral("No se pudo registrar el archivo de transporte como aplicado.")))
      << p->TextoProceso().toStdString();
}

// A prompt service two stations may use at once.
class MensajesCompartidos : public IServicioMensajes {
 public:
  // Both station threads may call this, so the counter changes under the lock. The answer is
  // worked out from the style alone, with no script and nobody to wait for.
  int MsgBox(const QString&, int estilo, const QString&) override {
    std::lock_guard<std::mutex> l(m_);
    ++cuantos;
    return ServicioMensajes::respuestaSegura(estilo);
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
  int cuantos = 0;

 private:
  std::mutex m_;
};

TEST_P(PaqueteFueraDeLinea, DosEstacionesConElMismoPaqueteSoloUnaLoAplica) {
  MensajesCompartidos compartidos;
  // The service is shared by the process. It points to a local object here, so it has to be set
  // back at the end of the test, before that object is destroyed.
  ServicioMensajes::establecer(&compartidos);
  respuestaDebida("{A}");
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // A new guid for each turn, so the packages of earlier turns do not decide this one.
    const Respuesta r = paquete("1", QStringLiteral("{D%1}").arg(vuelta), reintentar("{A}"));
    // A station that cannot connect leaves its -1, and the sum checked below can then not be 1.
    std::array<int, 2> aplicada{-1, -1};
    std::barrier juntas(2);
    const auto estacion = [&](int i) {
      QString nombre, error;
      {
        // Each station connects inside its own thread because Qt allows a connection to be used
        // just from the thread that created it. The inner block ends the life of q and of the
        // objects that use it before removeDatabase(), which requires that no copy remains.
        QSqlDatabase q;
        if (!estacion_.Conectar(q, nombre, error)) {
          ADD_FAILURE() << error.toStdString();
          // Without leaving the barrier here, the other station would wait for this one forever.
          juntas.arrive_and_drop();
          return;
        }
        clsDB db;
        db.Conexion(q);
        EntornoRespuestaDePrueba entorno;
        entorno.paquete = r.xml();
        SincronizacionXML p(db, entorno);
        // The package is made for this point; with another inventory it would be refused on
        // opening and the two stations would not compete.
        p.CompaniaPunto = QStringLiteral("DEF");
        p.SedePunto = QStringLiteral("DEF");
        p.InventarioPunto = inventario_;
        // The claim is held a while, at each turn by the other station.
        p.RegistrarManejador(QStringLiteral("Recibir respuestas del Servidor VelmoraWeb"), [&](SincronizacionXML& s) {
          const bool ok = RespuestasServidor::ProcesarRespuestasServidor(s);
          // Turns 0 and 2 hold station 0 for 40 ms, turns 1 and 3 hold station 1 for 80 ms. The
          // other station thus gets time to arrive while the change is still uncommitted.
          if ((vuelta + i) % 2 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(40 * (1 + vuelta % 2)));
          return ok;
        });
        const bool abierto = p.AbrirArchivoFueraDeLineaOK();
        // Both open the package before either applies it, so the check made on opening passes for
        // both and Activar() has to settle which one wins. The wait comes before the test of
        // abierto so that a failed opening does not block the other station.
        juntas.arrive_and_wait();
        if (abierto) p.Activar();
        if (db.NivelTransaccion() != 0) ADD_FAILURE() << "a transaction was left open";
        aplicada[static_cast<size_t>(i)] = p.ResultadoTransaccion ? 1 : 0;
        // Releases the connection held by db before it is closed.
        db.Conexion(QSqlDatabase());
        q.close();
      }
      QSqlDatabase::removeDatabase(nombre);
    };
    std::thread a(estacion, 0), b(estacion, 1);
    a.join();
    b.join();
    EXPECT_EQ(aplicada[0] + aplicada[1], 1) << aplicada[0] << " " << aplicada[1];
    // The totals grow by one each turn: after the turn with vuelta 2 both must be 3. A package
    // applied twice would give 4.
    EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion"), vuelta + 1);
    EXPECT_EQ(registrados(), vuelta + 1);
  }
  ServicioMensajes::establecer(&mensajes_);
}

TEST_P(PaqueteFueraDeLinea, UnaEstacionMuertaAlAplicarloNoDejaNada) {
  respuestaDebida("{A}");
  const Respuesta r = paquete("1", QStringLiteral("{K1}"), reintentar("{A}"));
  const QString inventario = inventario_;
  EstacionMatable matable;
  ASSERT_TRUE(matable.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    EntornoRespuestaDePrueba entorno;
    entorno.paquete = r.xml();
    SincronizacionXML p(db, entorno);
    p.CompaniaPunto = QStringLiteral("DEF");
    p.SedePunto = QStringLiteral("DEF");
    p.InventarioPunto = inventario;
    // Killed with the package claimed and its change made, before the commit.
    p.RegistrarManejador(QStringLiteral("Recibir respuestas del Servidor VelmoraWeb"), [&](SincronizacionXML& s) {
      // Stops just if the change was really made; otherwise the test would kill a station with
      // nothing pending. The false that follows keeps the package from being accepted should the
      // call come back.
      if (RespuestasServidor::ProcesarRespuestasServidor(s)) detenerse();
      return false;
    });
    if (p.AbrirArchivoFueraDeLineaOK()) p.Activar();
  }));
  // The zeros below prove something just if the station reached the stop and was killed there,
  // hence the ASSERT.
  ASSERT_TRUE(matable.MatarAlDetenerse());
  EXPECT_EQ(registrados(), 0);
  EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion"), 0);
  // The package is whole for the next try.
  EXPECT_TRUE(aplicar(r));
  EXPECT_EQ(registrados(), 1);
  EXPECT_EQ(numero("SELECT Reintentos FROM ecRespuestaTransaccion"), 1);
}

VELMORA_EN_CADA_MOTOR(PaqueteFueraDeLinea);

}  // namespace

// The general options pages' rules: nothing written without the edit right,
// number boxes refused before anything is stored, a refused option store,
// the translucency level conversion, the point-of-sale layout rules, and the
// services of other parts of the program the pages' buttons reach.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "ServicioPrestado.h"
#include "AyudaOpciones.h"
#include "AyudaPaginasGenerales.h"
#include "ICorreoOpciones.h"
#include "IFichasOpciones.h"
#include "IImagenesOpciones.h"
#include "IModoDedicado.h"
#include "cambios/UsuarioActual.h"
#include "ServiciosSeguridad.h"
#include "opciones/DisposicionPuntoDeVenta.h"
#include "opciones/ui/PaginaApariencia.h"
#include "opciones/ui/PaginaCuentaAdministrativa.h"
#include "servicios/ServiciosAplicacionNucleo.h"
#include "InstalacionTemporal.h"
#include "opciones/ui/PaginaEmisionDocumentos.h"
#include "opciones/ui/PaginaEquipoDedicado.h"
#include "opciones/ui/PaginaImagenEmpresa.h"
#include "opciones/ui/PaginaPuntoDeVenta.h"
#include "opciones/ui/PaginaRenglones.h"
#include "FabricaModoDedicado.h"
#include "FabricaImagenesOpciones.h"

namespace {

// The tests for the edit right and for registration both walk this list, so a new general page is
// covered by them once its number is added here.
const int kPaginas[] = {1, 3, 5, 8, 10, 11, 12, 13, 14, 15, 16};

class PaginasReglas : public PruebaPaginasGenerales {};

TEST_P(PaginasReglas, SinDerechoDeEdicionNadaSeEditaNiSeGuarda) {
  // Gives the point-of-sale page a deposit to select, so its list is not empty when the page is
  // loaded without the right to edit.
  ejecutar(QStringLiteral("INSERT INTO Depositos (idDeposito) VALUES ('PRINC')"));
  for (int numero : kPaginas) {
    SCOPED_TRACE(numero);
    auto p = cargada<PaginaOpciones>(numero, false);
    ASSERT_NE(p, nullptr);
    // The search goes through the whole tree of children, so controls inside group boxes are
    // checked too. Text boxes must be read-only, while buttons, lists and sliders must be
    // disabled.
    for (QWidget* w : p->findChildren<QWidget*>()) {
      if (auto* t = qobject_cast<QLineEdit*>(w)) {
        EXPECT_TRUE(t->isReadOnly()) << w->objectName().toStdString();
      } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                 qobject_cast<QAbstractSlider*>(w)) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
      }
    }
    // Whatever the controls come to hold, saving writes nothing.
    for (QCheckBox* chk : p->findChildren<QCheckBox*>()) chk->setChecked(!chk->isChecked());
    // Setting a value from code works on read-only and disabled controls alike. The page now
    // differs from its stores, so a save that ignored the missing right would leave a trace.
    for (QLineEdit* t : p->findChildren<QLineEdit*>()) t->setText(QStringLiteral("77"));
    // Taken after the controls were changed and just before saving, so any difference found later
    // comes from Validar, Guardar or GuardarCaps.
    const QString antes = volcado();
    const QByteArray registroAntes = ayuda_opciones::archivosDelRegistro();
    // Having no right to edit is not an error: both calls return true and show no message, so the
    // window can save its pages without treating this one as failed.
    EXPECT_TRUE(p->Validar(contexto(false)));
    EXPECT_TRUE(p->Guardar(contexto(false)));
    // A page that had changed the station object in memory would have its change stored by this
    // call, so the comparison also catches edits that Guardar did not write itself.
    EXPECT_TRUE(estacion->GuardarCaps());
    EXPECT_EQ(volcado(), antes);
    EXPECT_EQ(ayuda_opciones::archivosDelRegistro(), registroAntes);
  }
  EXPECT_EQ(mensajes.preguntas().size(), 0U);
}

struct CajaMala {
  // State given to chk27, the box that fixes the sizes. Boxes 0 to 2 are looked at only when it is
  // on; box 3, the columns, in both states.
  bool fijar;
  std::size_t caja;
  const char* texto;
  // Label of the offending box, which the message must contain so that the user knows which number
  // to correct.
  const char* etiqueta;
};

TEST_P(PaginasReglas, UnaCajaSinNumeroDetieneElGuardadoAntesDeEscribir) {
  // Each row fails in its own way: an empty text, digits followed by letters, a number too big for
  // 32 bits, no digits at all, and a negative number. The last two rows use the columns box with
  // the sizes not fixed and fixed.
  const CajaMala casos[] = {
      {true, 0, "", "Ancho:"},
      {true, 1, "12abc", "Altura:"},
      {true, 2, "99999999999", "Tamaño del texto (Puntos):"},
      {false, 3, "x", "Máximo columnas botones:"},
      {true, 3, "-4", "Máximo columnas botones:"},
  };
  for (const CajaMala& caso : casos) {
    SCOPED_TRACE(caso.etiqueta);
    mensajes.limpiar();
    // Starts from 0 while chk3 is checked below, so a save that stored its options before looking
    // at the number boxes would leave a 1 here.
    opcion(ePuntoDeVentaIncluirImpuestoEnRenglon, 0);
    auto p = cargada<PaginaPuntoDeVenta>(3);
    p->chk3->setChecked(true);
    p->chk27->setChecked(caso.fijar);
    p->txtTamanoBotonesMB[caso.caja]->setText(QString::fromUtf8(caso.texto));
    const QString antes = volcado();
    EXPECT_FALSE(p->Validar(contexto()));
    ASSERT_EQ(mensajes.preguntas().size(), 1U);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));
    EXPECT_TRUE(mensajes.ultima().texto.contains(QString::fromUtf8(caso.etiqueta)));
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("No coinciden los tipos")));
    // Saving without validating first is refused the same way.
    EXPECT_FALSE(p->Guardar(contexto()));
    EXPECT_EQ(opcionNumero(ePuntoDeVentaIncluirImpuestoEnRenglon), 0);
    EXPECT_EQ(volcado(), antes);
  }
}

TEST_P(PaginasReglas, ConTamanoNoFijoLasCajasDeTamanoNoSeMiran) {
  auto p = cargada<PaginaPuntoDeVenta>(3);
  p->chk27->setChecked(false);
  // The word stays in a box that is disabled and not used, so it must neither stop the save nor be
  // stored: MBX becomes 0 and the 4 columns are kept.
  p->txtTamanoBotonesMB[0]->setText(QStringLiteral("nada"));
  p->txtTamanoBotonesMB[3]->setText(QStringLiteral("4"));
  EXPECT_TRUE(p->Validar(contexto()));
  EXPECT_TRUE(p->Guardar(contexto()));
  EXPECT_EQ(variable(QStringLiteral("MBC")), 4);
  EXPECT_EQ(variable(QStringLiteral("MBX")), 0);
}

TEST_P(PaginasReglas, TamanosFijosGuardanTextoFueraDeRangoComoOcho) {
  auto p = cargada<PaginaPuntoDeVenta>(3);
  p->chk27->setChecked(true);
  p->txtTamanoBotonesMB[0]->setText(QStringLiteral("150"));
  // 90 is below the default height of 100, yet saving keeps it as typed. The lower limit is
  // applied on loading, which is why the reopened page shows 100 while MBY holds 90.
  p->txtTamanoBotonesMB[1]->setText(QStringLiteral("90"));
  // 101 is one past the highest text size, and the save turns it into 8 without a message.
  p->txtTamanoBotonesMB[2]->setText(QStringLiteral("101"));
  EXPECT_TRUE(p->Guardar(contexto()));
  EXPECT_EQ(variable(QStringLiteral("MBX")), 150);
  EXPECT_EQ(variable(QStringLiteral("MBY")), 90);
  EXPECT_EQ(variable(QStringLiteral("MBT")), 8);
  // A stored height below the default shows the default.
  auto otra = cargada<PaginaPuntoDeVenta>(3);
  // One stored size being replaced on screen does not make the sizes count as not fixed.
  EXPECT_TRUE(otra->chk27->isChecked());
  EXPECT_EQ(otra->txtTamanoBotonesMB[1]->text(), QStringLiteral("100"));
}

TEST_P(PaginasReglas, AnchoDeTextoPlanoSinNumeroSeDejaSinGuardarNiAvisar) {
  estacion->AnchoDocumentosTextoPlano(48);
  guardarEstacionYReabrir();
  auto p = cargada<PaginaEmisionDocumentos>(12);
  // Unlike the button sizes, this box does not stop the save when its text is no number. Guardar
  // returns true and the stored 48 is left alone.
  p->txtAnchoMaximoTextoPlano->setText(QStringLiteral("ancho"));
  EXPECT_TRUE(p->Guardar(contexto()));
  guardarEstacionYReabrir();
  EXPECT_EQ(estacion->AnchoDocumentosTextoPlano(), 48);
  EXPECT_EQ(mensajes.preguntas().size(), 0U);
}

TEST_P(PaginasReglas, UnaOpcionRechazadaMuestraElErrorYDevuelveFalso) {
  auto p = cargada<PaginaRenglones>(5);
  p->chk13->setChecked(true);
  ayuda_opciones::romperRaiz(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(p->Guardar(contexto()));
  // Repaired before the assertion that can leave the test, since a root left broken would make
  // later tests fail as well.
  ayuda_opciones::repararRaiz(HKEY_LOCAL_MACHINE);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Error"));
}

// Runs the tests of this fixture on each engine; the fixture further down needs no database and
// uses plain TEST_F.
VELMORA_EN_CADA_MOTOR(PaginasReglas);

// ---------------------------------------------------------------- no database

class PaginasSinBase : public PruebaConEntorno {
 protected:
  // The factory knows pages by number only after they are registered, so this has to come before
  // any call to crear.
  void SetUp() override { RegistrarPaginasOpcionesGenerales(); }
  // Carries just the session object and the right to edit. The other members keep their defaults,
  // so pages tested with it have to load and save without a database.
  ContextoOpciones contexto() {
    ContextoOpciones c;
    c.zel = &zel;
    c.permitirEdicion = true;
    return c;
  }
  template <class P>
  std::unique_ptr<P> pagina(int numero) {
    // A page of another type gives a null pointer here, as does a number the factory does not
    // know.
    return std::unique_ptr<P>(dynamic_cast<P*>(FabricaPaginasOpciones::crear(numero, nullptr)));
  }
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
};

TEST_F(PaginasSinBase, TodasLasPaginasEstanRegistradasPorSuNumero) {
  for (int numero : kPaginas) {
    std::unique_ptr<PaginaOpciones> p(FabricaPaginasOpciones::crear(numero, nullptr));
    ASSERT_NE(p, nullptr) << numero;
    EXPECT_EQ(p->numeroPagina(), numero);
  }
}

TEST_F(PaginasSinBase, NivelDeTransparenciaAPosicionYDeVuelta) {
  struct Caso { qint32 nivel; int posicion; int guardado; };
  // The saved level is the position times 16, minus 1: position 10 gives 159 and position 16 gives
  // 255. Levels outside 0 to 255, such as 300 and -1, go to the top position, and level 0 goes to
  // position 1. Level 23 shows that the trip loses precision, as it comes back as 31.
  const Caso casos[] = {{160, 10, 159}, {300, 16, 255}, {255, 16, 255}, {-1, 16, 255}, {0, 1, 15}, {23, 2, 31}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nivel);
    EXPECT_EQ(PaginaApariencia::PosicionDeNivel(c.nivel), c.posicion);
    EXPECT_EQ(PaginaApariencia::NivelDePosicion(c.posicion), c.guardado);
  }
}

TEST_F(PaginasSinBase, DisposicionDelPuntoDeVenta) {
  struct Caso { int slot; int valor; int porDefecto; int queda; };
  // Slot 2 refuses the value 2, while slot 10 accepts 5. For slot 11 both 6 and 7 lie past the
  // last task, so each falls back to the default passed in, 0 in one case and 1 in the other. The
  // -1 for slot 4 falls back in the same way.
  const Caso casos[] = {{1, 1, 0, 1}, {2, 2, 0, 0}, {4, -1, 1, 1}, {10, 5, 0, 5}, {11, 7, 1, 1}, {11, 6, 0, 0}};
  for (const Caso& c : casos) {
    int v = c.valor;
    // The value is corrected in place, so the default matters only when the value does not suit
    // the slot.
    DisposicionPuntoDeVenta::ValidarDisposicion(c.slot, v, c.porDefecto);
    EXPECT_EQ(v, c.queda) << c.slot << " " << c.valor;
  }
  EXPECT_EQ(DisposicionPuntoDeVenta::NombreTarea(0), QStringLiteral("Precios"));
  EXPECT_EQ(DisposicionPuntoDeVenta::NombreTarea(5), QStringLiteral("VelmoraWeb"));
  // Tasks are numbered 0 to 5; a number past the end gives an empty name instead of failing.
  EXPECT_TRUE(DisposicionPuntoDeVenta::NombreTarea(6).isEmpty());
}

class CompaniaDePrueba : public ServiciosSeguridad {
 public:
  // The code EMP01 is the key under which the company's picture is loaded and saved further down.
  QString CodigoCompania() const override { return QStringLiteral("EMP01"); }
};

// The login sets the process-wide user; the test puts it back afterwards.
struct UsuarioDePrueba {
  // Done in the destructor so that the user is put back even when a fatal assertion leaves the
  // test early.
  ~UsuarioDePrueba() { UsuarioActual::establecer(QString()); }
  // DEF is told by the login's user name, as the core does.
  InstalacionTemporal<ServiciosAplicacion> aplicacion{std::make_shared<ServiciosAplicacionNucleo>()};
};

TEST_F(PaginasSinBase, CuentaAdministrativaSoloExplicaYNoGuardaClaves) {
  UsuarioDePrueba restaurar;
  auto p = pagina<PaginaCuentaAdministrativa>(13);
  p->Cargar(contexto());
  const QByteArray registroAntes = ayuda_opciones::archivosDelRegistro();

  UsuarioActual::establecer(QStringLiteral("juan"));
  // Any user other than DEF gets the refusal with the exclamation style, and the page goes no
  // further.
  p->cmdAdmin->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1U);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Para establecer las credenciales de usuario de Windows "
                                                    "administrativo debe iniciar Velmora como el usuario DEF"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);

  UsuarioActual::establecer(QStringLiteral("def"));  // without regard to case
  p->cmdAdmin->click();
  ASSERT_EQ(mensajes.preguntas().size(), 2U);
  // For DEF the page explains instead of asking for credentials. The registry files are compared
  // at the end, after both clicks, so neither branch may store anything.
  EXPECT_EQ(mensajes.ultima().texto, PaginaCuentaAdministrativa::TextoSinCredenciales(QStringLiteral("Velmora")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("pkexec")));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Information);
  EXPECT_EQ(ayuda_opciones::archivosDelRegistro(), registroAntes);
}

class FichasDePrueba : public IFichasOpciones {
 public:
  // Both methods write to this one list, the field count being turned into text, so the order of
  // the calls can be compared even when different methods were used.
  std::vector<std::pair<int, QString>> abiertas;
  bool AbrirFichaPorNumero(int f, const QString& clave, QObject*) override {
    abiertas.emplace_back(f, clave);
    return true;
  }
  bool RevisarFicha(int f, int campos, QObject*) override {
    abiertas.emplace_back(f, QString::number(campos));
    return true;
  }
};

TEST_F(PaginasSinBase, LosBotonesAbrenLasFichasDeOtrosModulos) {
  // Until the record cards are installed, the button says so.
  auto iva = pagina<PaginaOpcionesComun>(14);
  iva->Cargar(contexto());
  // The page is held through its common base, which has no member for this button, so it is found
  // by object name. Renaming the button in the page would break this lookup.
  iva->findChild<QPushButton*>(QStringLiteral("bIVA"))->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1U);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible")));

  FichasDePrueba fichas;
  PrestarServicio<IFichasOpciones>(&fichas);
  // The same page and button as before: the service is looked up at the click and not at loading,
  // so cards installed later are reached without opening the page again.
  iva->findChild<QPushButton*>(QStringLiteral("bIVA"))->click();
  auto docs = pagina<PaginaEmisionDocumentos>(12);
  docs->bCorrelativo->click();
  // The registry was lent the address of a local object, so it is withdrawn before that object
  // goes out of scope.
  RegistroServicios::Retirar<IFichasOpciones>();
  // In click order: the tax button opened card 42 with "123", and the numbering button card 43
  // with "2".
  const std::vector<std::pair<int, QString>> esperadas = {{42, QStringLiteral("123")}, {43, QStringLiteral("2")}};
  EXPECT_EQ(fichas.abiertas, esperadas);
}

class CorreoDePrueba : public ICorreoOpciones {
 public:
  int veces = 0;
  // Counts the call and reports success in one expression, since the incremented counter is
  // greater than 0.
  bool ConfigurarEnvioEmail(QWidget*) override { return ++veces > 0; }
};

TEST_F(PaginasSinBase, EnvioDeEmailAbreLaConfiguracionDelCorreo) {
  auto p = pagina<PaginaOpcionesComun>(16);
  p->Cargar(contexto());
  auto* b = p->findChild<QPushButton*>(QStringLiteral("bEnvioEmail"));
  b->click();
  EXPECT_EQ(mensajes.preguntas().size(), 1U);  // not available yet
  CorreoDePrueba correo;
  PrestarServicio<ICorreoOpciones>(&correo);
  b->click();
  RegistroServicios::Retirar<ICorreoOpciones>();
  EXPECT_EQ(correo.veces, 1);
  // Still the one message from the first click: once the service is there, the button opens it and
  // says nothing.
  EXPECT_EQ(mensajes.preguntas().size(), 1U);
}

class ModoDePrueba : public IModoDedicado {
 public:
  bool activo = false;
  QString fondo;
  bool Activado() const override { return activo; }
  // Flips the state in memory and reports success, so the page's label and button can be checked
  // without changing the machine.
  bool Toggle() override {
    activo = !activo;
    return true;
  }
  QString ArchivoWallPaper() override { return fondo; }
  bool EstablecerWallPaper(const QString& r) override {
    fondo = r;
    return true;
  }
};

TEST_F(PaginasSinBase, ElBotonDelModoDedicadoLoCambiaYMuestraElEstado) {
  ModoDePrueba* modo = nullptr;
  RegistroServicios::Instalar<FabricaModoDedicado>(std::make_shared<FabricaModoDedicado>([&modo](clsDB*) {
    auto m = std::make_unique<ModoDePrueba>();
    m->fondo = QStringLiteral("/srv/fondo.bmp");
    // The raw pointer is taken before ownership passes to the caller, and it is good only while
    // the page keeps the object alive.
    modo = m.get();
    return m;
  }));
  auto p = pagina<PaginaEquipoDedicado>(10);
  p->Cargar(contexto());
  // Cargar has already obtained its object, so the factory can go. It must not outlive the test,
  // because its lambda refers to a local variable.
  RegistroServicios::Retirar<FabricaModoDedicado>();
  ASSERT_NE(modo, nullptr);
  p->txtStr0->setText(QStringLiteral("/srv/nuevo.jpg"));  // typed, not saved yet
  p->bModoDedicado->click();
  EXPECT_TRUE(modo->activo);
  EXPECT_EQ(p->lCModoDedicado->text(), QStringLiteral("Estado actual Modo Dedicado: Activado."));
  EXPECT_EQ(p->bModoDedicado->text(), QStringLiteral("Desactivar"));
  // Refreshing the state after the click must not reload the text box, or the path typed but not
  // yet saved would be lost.
  EXPECT_EQ(p->txtStr0->text(), QStringLiteral("/srv/nuevo.jpg"));
  // Switching the mode does not store the wallpaper; that waits for Guardar, and the old path
  // stands until then.
  EXPECT_EQ(modo->fondo, QStringLiteral("/srv/fondo.bmp"));
  EXPECT_TRUE(p->Guardar(contexto()));
  EXPECT_EQ(modo->fondo, QStringLiteral("/srv/nuevo.jpg"));
}

class ImagenDePrueba : public IImagenesOpciones {
 public:
  // Arguments are joined into one text per call, so a single comparison checks the calls, their
  // values and their order.
  QStringList llamadas;
  bool Preparar(QWidget*, QWidget* cuadro, const QString& modulo, int origen, int modo) override {
    llamadas << QStringLiteral("Preparar %1 %2 %3 %4").arg(cuadro->objectName(), modulo).arg(origen).arg(modo);
    return true;
  }
  void CargarImagenEnFicha(const QString& clave, int id) override {
    llamadas << QStringLiteral("Cargar %1 %2").arg(clave).arg(id);
  }
  bool ActualizarImagen(const QString& clave, int origen, int id, bool comprimir) override {
    llamadas << QStringLiteral("Actualizar %1 %2 %3 %4").arg(clave).arg(origen).arg(id).arg(comprimir);
    return true;
  }
  void EventoPBFicha_Click() override { llamadas << QStringLiteral("Click"); }
  void EventoPBFicha_DragDropImagen(const QMimeData*) override {}
  bool EventoPBFicha_DragOverImagen(const QMimeData*) override { return false; }
};

TEST_F(PaginasSinBase, ElLogoDeLaEmpresaVaAlAlmacenDeImagenesConSuCodigo) {
  CompaniaDePrueba compania;
  PrestarServicio<ServiciosSeguridad>(&compania);
  // Declared after compania and so destroyed before it: the service is withdrawn while the object
  // it points to still exists.
  struct Restaurar {
    ~Restaurar() { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  } restaurar;
  ImagenDePrueba* imagen = nullptr;
  RegistroServicios::Instalar<FabricaImagenesOpciones>(std::make_shared<FabricaImagenesOpciones>([&imagen] {
    auto i = std::make_unique<ImagenDePrueba>();
    imagen = i.get();
    return i;
  }));
  auto p = pagina<PaginaImagenEmpresa>(15);
  p->Cargar(contexto());
  RegistroServicios::Retirar<FabricaImagenesOpciones>();
  ASSERT_NE(imagen, nullptr);
  p->bFotoCompania->click();
  EXPECT_TRUE(p->Guardar(contexto()));
  // Loading makes the first two calls, the button the third and Guardar the last. The company code
  // is the key in both Cargar and Actualizar, and the final 1 is the compress flag, passed as
  // true.
  EXPECT_EQ(imagen->llamadas, (QStringList{QStringLiteral("Preparar pbpbFoto VELMORA 400 10"),
                                           QStringLiteral("Cargar EMP01 0"), QStringLiteral("Click"),
                                           QStringLiteral("Actualizar EMP01 0 0 1")}));
}

}  // namespace

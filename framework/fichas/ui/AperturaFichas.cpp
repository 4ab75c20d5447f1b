#include "fichas/ui/AperturaFichas.h"

#include <QComboBox>
#include <QCursor>
#include <QPointer>

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "errores/CatalogoErroresVB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/ConsultasFicha.h"
#include "fichas/FabricaFichas.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "fichas/ui/CodigoTip.h"
#include "fichas/ui/FichaEstandar.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "fichas/ui/TeclasFicha.h"
#include "registro/Fichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/VerificadorPermisos.h"
#include "ui/CamposFormulario.h"
#include "ui/VentanasWin2K.h"

namespace {

constexpr int kObjetoNoAdmiteMiembro = 438;

// The parent's pointer turns into the hourglass while the card is prepared
// and shown, and comes back as it was however the opening ends.
class CursorEsperaPadre {
 public:
  explicit CursorEsperaPadre(QWidget* padre) : padre_(padre) {
    if (!padre_) return;
    tenia_ = padre_->testAttribute(Qt::WA_SetCursor);
    anterior_ = padre_->cursor();
    padre_->setCursor(Qt::WaitCursor);
  }
  ~CursorEsperaPadre() {
    if (!padre_) return;
    if (tenia_) padre_->setCursor(anterior_);
    else padre_->unsetCursor();
  }
  CursorEsperaPadre(const CursorEsperaPadre&) = delete;
  CursorEsperaPadre& operator=(const CursorEsperaPadre&) = delete;

 private:
  QPointer<QWidget> padre_;
  bool tenia_ = false;
  QCursor anterior_;
};

// The parent is see-through only while the card is on screen.
class TranslucidezPadre {
 public:
  explicit TranslucidezPadre(QWidget* padre) : padre_(padre) {
    if (padre_) VentanasWin2K::Ventanas_Alpha_ON(padre_);
  }
  ~TranslucidezPadre() {
    if (padre_) VentanasWin2K::Ventanas_Alpha_OFF(padre_);
  }
  TranslucidezPadre(const TranslucidezPadre&) = delete;
  TranslucidezPadre& operator=(const TranslucidezPadre&) = delete;

 private:
  QPointer<QWidget> padre_;
};

enum class Dueno { Padre, Ninguno };

// A code the user has already agreed to add: a standard card that may add
// takes it as its code box would, without asking again, and shows the new
// record (or the stored one, should the code be taken meanwhile). False
// leaves the card as it was, for the code to be proposed the usual way.
bool AbrirAgregando(FichaRegistro& ficha, const QString& codigo) {
  auto* estandar = qobject_cast<FichaEstandar*>(&ficha);
  QComboBox* caja = ficha.cmbCodigo();
  if (!estandar || !caja || !ficha.PermitirAgregar() || !ficha.PermitirEdicion()) return false;
  CamposFormulario::ponerTexto(caja, codigo.toUpper());
  bool cancelar = false;
  CajaCodigo::CampoCodigoValidate(ficha, cancelar, estandar->definicion().LongitudCodigo, false);
  if (cancelar || !ficha.CampoMostrar()) {
    CamposFormulario::ponerTexto(caja, QString());
    return false;
  }
  ficha.DejarRegistro(true);
  return true;
}

struct Apertura {
  const ArgumentosAbrirFicha& a;
  ResultadoAbrirFicha& r;
  std::unique_ptr<FichaRegistro>& ficha;
  QString titulo;

  void avisar(const QString& texto) const {
    if (!a.NoMostrar) ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
  }

  // Shows the card modally (or hands it back with NoMostrar) and runs the
  // read-backs once it has hidden itself.
  template <typename Lecturas>
  void presentar(Dueno dueno, Lecturas lecturas) {
    if (a.NoMostrar) {
      r.FormDevuelto = std::move(ficha);
      r.Abierta = true;
      return;
    }
    QPointer<FichaRegistro> f = ficha.get();
    {
      std::optional<TranslucidezPadre> translucido;
      if (a.FPadre && a.TransparenciaFondo) translucido.emplace(a.FPadre);
      if (dueno == Dueno::Padre && a.FPadre) f->setParent(a.FPadre, f->windowFlags() | Qt::Dialog);
      f->exec();
    }
    if (!f) {
      // Something deleted the card while it was shown (its owner went away).
      (void)ficha.release();
      return;
    }
    if (a.Transporte) r.TransporteOK = f->TOK();
    r.Abierta = true;
    lecturas(*f);
  }
};

}  // namespace

QString AperturaFichas::TextoSinAcceso(qint32 permiso) {
  QString t = TextosFichas::texto(TextosFichas::kSinAccesoVentana);
  clsDB* db = Core::BaseDatosAplicacion();
  if (permiso <= 0 || !db || !db->ExisteTabla(QStringLiteral("DetalleArbol"))) return t;
  // The administrator is told which right to grant, as the rights window
  // shows it.
  const QString modulo = VerificadorPermisos::kModuloPrincipal;
  QString ruta = VerificadorPermisos(*db).RutaPermiso(permiso, modulo);
  const QString raiz = QStringLiteral(" \\\\ ") + modulo + QStringLiteral(" \\ ");
  if (ruta.startsWith(raiz)) ruta = ruta.mid(raiz.size());
  if (!ruta.trimmed().isEmpty()) t += QStringLiteral("\r\n\r\nPermiso requerido: ") + ruta.trimmed();
  return t;
}

ResultadoAbrirFicha AperturaFichas::AbrirFichaPorNumero(const ArgumentosAbrirFicha& a) {
  ResultadoAbrirFicha r;
  r.Clave = a.Clave;
  // The registry tells the user when the card is not installed.
  FichaRegistro* creada = nullptr;
  if (!Fichas::CrearFormFicha(a.Ficha, creada, a.ModoLite)) return r;
  std::unique_ptr<FichaRegistro> ficha(creada);
  if (!ficha) return r;

  EstablecerFichaTipo2(ficha.get(), a.Ficha);
  CodigoTip::PrepararTipCodigo(ficha.get(), a.Ficha, QString());
  if (a.VentanaTopMost) ficha->EstablecerVentanaTopMost();

  std::optional<CursorEsperaPadre> cursor;
  if (!a.NoMostrar && a.FPadre) cursor.emplace(a.FPadre);

  if (a.InfoAdic01.isValid()) ficha->local_InfoAdicional(a.InfoAdic01);
  if (a.InfoAdic02.isValid()) ficha->local_InfoAdicional_02(a.InfoAdic02);
  if (a.InfoAdic03.isValid()) ficha->local_InfoAdicional_03(a.InfoAdic03);
  if (a.Transporte) ficha->local_SetTransporte(a.Transporte);
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  if ((estacion && estacion->SoportaTouch()) || a.ForzarTouch) ficha->ActivarTouch();
  ficha->CerrarAlGuardar(a.CerrarAlGuardar);

  Apertura ap{a, r, ficha, ficha->windowTitle()};
  if (!ficha->PermisoOK()) {
    // DEF holds every right: a window shut to him is one he declined at its
    // warning for DEF, and telling him he has no access would be false.
    if (UsuarioActual::nombre().compare(QLatin1String("DEF"), Qt::CaseInsensitive) != 0) {
      const QVariant permiso = ficha->property(kPropiedadPermiso);
      ap.avisar(TextoSinAcceso((permiso.isValid() ? permiso : ficha->property(TeclasFicha::kPropiedadTag)).toInt()));
    }
    return r;
  }

  // A caller can narrow what the user may do, never widen it.
  ficha->RegistroUnico(a.RegistroUnico);
  ficha->PermitirEdicion(ficha->PermitirEdicion() && a.PermitirEdicion);
  ficha->PermitirAgregar(ficha->PermitirAgregar() && a.PermitirAgregar);
  ficha->PermitirEliminar(ficha->PermitirEliminar() && a.PermitirEliminar);

  const bool sinClave = a.Clave.trimmed().isEmpty();
  const QString noEncontrado =
      TextosFichas::texto(TextosFichas::kNoSeEncontroRegistro) + QLatin1Char(' ') + a.Clave;

  if (ficha->RegistroUnico()) {
    if (sinClave) {
      ap.avisar(TextosFichas::texto(TextosFichas::kSinClaveRegistro));
      return r;
    }
    ArgumentosLlenarForm l;
    l.id = a.Clave;
    l.AvisarError = false;
    if (!ficha->Local_LlenarForm(l)) {
      if (!l.Cancelado)
        ap.avisar(l.ErrorAlAbrir ? TextosFichas::texto(TextosFichas::kErrorMostrarRegistro) : noEncontrado);
      return r;
    }
    // The key as the card handed it back: a card opened on a document's
    // number names the record it loaded (a sale its customer's code).
    if (QComboBox* cmb = ficha->cmbCodigo()) {
      CamposFormulario::ponerTexto(cmb, l.id.toUpper().trimmed());
      cmb->setEnabled(false);
    }
    ap.presentar(Dueno::Padre, [&](FichaRegistro& f) {
      if (a.DevolverClave && f.cmbCodigo()) r.Clave = CamposFormulario::textoDe(f.cmbCodigo());
      if (a.DevolverClaveSecundaria) {
        const std::optional<QString> segunda = f.ClaveSecundariaDevuelta();
        if (segunda) {
          r.ClaveSecundaria = *segunda;
        } else {
          r.Abierta = false;
          r.Error.emplace(kObjetoNoAdmiteMiembro, f.objectName(),
                          CatalogoErroresVB::descripcion(kObjetoNoAdmiteMiembro));
        }
      }
    });
    return r;
  }

  if (!ficha->LlenarCodigo()) return r;

  const auto leerClave = [&](FichaRegistro& f) {
    if (a.DevolverClave) r.Clave = ClaveRegistroExistente(&f);
  };

  if (sinClave) {
    if (a.ClaveAgregar.isEmpty()) {
      ficha->local_AbiertaSinClave();
    } else if (a.AgregarClave && AbrirAgregando(*ficha, a.ClaveAgregar)) {
      // The card shows the new record; the focus goes on into its fields.
    } else if (!ficha->Local_EstablecerClaveAgregar(a.ClaveAgregar)) {
      if (QComboBox* cmb = ficha->cmbCodigo()) {
        CamposFormulario::ponerTexto(cmb, a.ClaveAgregar.toUpper());
        CamposFormulario::TextBoxResaltar(cmb);
      }
    }
    ap.presentar(Dueno::Padre, leerClave);
    return r;
  }

  ArgumentosLlenarForm l;
  l.id = a.Clave;
  l.AvisarError = false;
  if (ficha->Local_LlenarForm(l)) {
    SeleccionTextoCombo::Seleccionar(ficha->cmbCodigo(), l.id, true, true);
    ficha->DejarRegistro(true);
  } else if (l.ErrorAlAbrir) {
    ap.avisar(TextosFichas::texto(TextosFichas::kErrorMostrarRegistro));
    return r;
  } else if (!l.Cancelado) {
    // The user can still search for the record or add it.
    ap.avisar(noEncontrado);
  }
  ap.presentar(Dueno::Ninguno, leerClave);
  return r;
}

bool AperturaFichas::MostrarFicha(qint32 Ficha, QString& Clave, bool RegistroUnico, bool PermitirEdicion,
                                  bool PermitirEliminar, bool PermitirAgregar, bool DevolverClave,
                                  const QVariant& InfoAdic01, const QVariant& InfoAdic02, const QVariant& InfoAdic03,
                                  bool TransparenciaFondo, QWidget* FPadre, qint32 ModoLite) {
  ArgumentosAbrirFicha a;
  a.Ficha = Ficha;
  a.Clave = Clave;
  a.RegistroUnico = RegistroUnico;
  a.PermitirEdicion = PermitirEdicion;
  a.PermitirEliminar = PermitirEliminar;
  a.PermitirAgregar = PermitirAgregar;
  a.DevolverClave = DevolverClave;
  a.InfoAdic01 = InfoAdic01;
  a.InfoAdic02 = InfoAdic02;
  a.InfoAdic03 = InfoAdic03;
  a.TransparenciaFondo = TransparenciaFondo;
  a.FPadre = FPadre;
  a.ModoLite = ModoLite;
  ResultadoAbrirFicha r = AbrirFichaPorNumero(a);
  Clave = r.Clave;
  return r.Abierta;
}

void AperturaFichas::EstablecerFichaTipo2(FichaRegistro* ventana, qint32 Ficha) {
  if (ventana && ventana->objectName() == QLatin1String(kNombreFichaTipo2)) ventana->Ficha(Ficha);
}

QString AperturaFichas::ClaveRegistroExistente(FichaRegistro* ventana, clsDB* db) {
  if (!ventana || !ventana->cmbCodigo()) return {};
  const QString codigo = CamposFormulario::textoDe(ventana->cmbCodigo());
  if (codigo.isEmpty()) return {};
  const std::optional<QString> campo = ventana->vNombreCC();
  const std::optional<QString> tabla = ventana->vNombreTabla();
  if (!campo || !tabla || campo->isEmpty() || tabla->isEmpty()) return {};
  clsDB* d = db ? db : Core::BaseDatosAplicacion();
  if (!d) return {};
  bool exito = false;
  const bool hay = d->HayRegistrosSQL(ConsultasFicha::ExisteRegistro(d->Sintaxis(), *tabla, *campo, codigo), &exito);
  return exito && hay ? codigo : QString();
}

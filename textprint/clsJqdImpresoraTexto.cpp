/*
 * Holds the settings of a text print and routes each call to the part that does the work. Margins,
 * special values and the record set gather in estado_; CargarPlantilla and the printing calls then
 * pass the whole object to ComposicionTexto, which works on that state and reports failures
 * through EstablecerError. The emulation is chosen in emulaciones_, and ComandoEspecialImpresora
 * goes round the template, driving impresora_ directly for a job of its own.
 */
#include "clsJqdImpresoraTexto.h"

#include "CadenasImpTexto.h"
#include "ComposicionTexto.h"
#include "clsZelVuzazir.h"
#include "crudo/clsJqdRawPrinter.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"

namespace {
constexpr int kCadenaComandoEspecial = 525;
// Must match the place of "abrirgaveta" in the list below, counted from 0, since the same index
// asks the emulation for its bytes.
constexpr int kFuncionGaveta = 11;
constexpr int kTipoAbrirGaveta = 1;

// The tag word of each printer function; page break, page length and the
// new line have none in a template.
constexpr const char* kNombresFunciones[EstadoImpresoraTexto::kFunciones] = {
    "inicializar", "b",   "u",           "i",        "c",         "e",       "",   "",    "s10",         "s12",
    "br",          "abrirgaveta", "barcode39", "izquierda", "centrar", "derecha", "da", "inv", "cortarpapel",
    "barcode128"};
}  // namespace

// Members are built in the order the class declares them, and impresora_ needs funciones_ already
// made to ask it for the product name.
clsJqdImpresoraTexto::clsJqdImpresoraTexto(std::shared_ptr<ISpoolerImpresion> spooler)
    : funciones_(std::make_unique<clsZelVuzazir>()),
      emulaciones_(std::make_unique<clsJqdDefinicionImpresora>()),
      impresora_(std::make_unique<clsJqdRawPrinter>(std::move(spooler), funciones_->NombreProducto())) {
  for (int i = 0; i < EstadoImpresoraTexto::kFunciones; ++i)
    estado_.NombresFunciones[static_cast<size_t>(i)] = QString::fromLatin1(kNombresFunciones[i]);
  estado_.CaracterIdentar = QByteArray(" ");
  // The defaults give 66 - 3 - 3 = 60 body lines and size the page buffers, which start out empty.
  EstablecerMargenesPagina();
}

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them.
clsJqdImpresoraTexto::~clsJqdImpresoraTexto() = default;

bool clsJqdImpresoraTexto::CargarPlantilla(const QString& RutaArchivo, bool AvisarError) {
  return ComposicionTexto::CargarPlantilla(*this, RutaArchivo, AvisarError);
}

bool clsJqdImpresoraTexto::Imprimir(QString& NombreDispositivo, int& AgregarCopias, bool CopiasIntercaladas,
                                    bool PausaPagina) {
  // Without this, an earlier failure's text would still be there after a print that succeeds.
  error_.clear();
  return ComposicionTexto::Imprimir(*this, NombreDispositivo, AgregarCopias, CopiasIntercaladas, PausaPagina);
}

QList<QStringList> clsJqdImpresoraTexto::PaginasTexto() {
  error_.clear();
  return ComposicionTexto::Paginas(*this);
}

bool clsJqdImpresoraTexto::HayImpresoras() { return impresora_->HayImpresoras(); }

bool clsJqdImpresoraTexto::Imprimir(QString& NombreDispositivo) {
  int copias = 0;
  return Imprimir(NombreDispositivo, copias);
}

bool clsJqdImpresoraTexto::Imprimir() {
  // Empty, so the default printer is used; the queue name written back is dropped.
  QString nombre;
  return Imprimir(nombre);
}

bool clsJqdImpresoraTexto::EstablecerMargenesPagina(int AlturaPagina, int MargenSuperior, int MargenInferior,
                                                    int Identar, bool cHojasSueltas, int Encabezado,
                                                    int PieDePagina) {
  // Built aside and stored only after both checks, so a refused call keeps the old margins and
  // buffers. With a header of 5 and a footer of 2, the default page leaves 66 - 3 - 3 - 5 - 2 = 53
  // lines.
  const MargenesPagina m{AlturaPagina, MargenSuperior, MargenInferior, Identar, cHojasSueltas, Encabezado,
                         PieDePagina};
  const int cuerpo = m.LineasCuerpo();
  if (cuerpo < 1) {
    error_ = QStringLiteral("La página no deja ninguna línea para el cuerpo.");
    return false;
  }
  // A negative header would pass the check above, as -5 raises the body to 65, but it cannot be
  // the size of a buffer.
  if (Encabezado < 0 || PieDePagina < 0) {
    error_ = QStringLiteral("El encabezado y el pie de página no pueden tener líneas negativas.");
    return false;
  }
  estado_.Pagina = m;
  estado_.LineasCuerpo = cuerpo;
  estado_.BufferEncabezado = QList<QByteArray>(Encabezado);
  estado_.BufferCuerpo = QList<QByteArray>(cuerpo);
  estado_.BufferPie = QList<QByteArray>(PieDePagina);
  return true;
}

void clsJqdImpresoraTexto::Emulacion(int valor) { emulaciones_->setEmulacionEnUso(valor); }

bool clsJqdImpresoraTexto::TagSpecial(int Indice, const QString& Valor) {
  // Checked while still signed: cast to size_t, a negative index would become a huge one.
  if (Indice < 0 || Indice >= EstadoImpresoraTexto::kValoresEspeciales) {
    error_ = QStringLiteral("Índice fuera del intervalo: ") + QString::number(Indice);
    return false;
  }
  estado_.ValoresEspeciales[static_cast<size_t>(Indice)] = Valor;
  return true;
}

bool clsJqdImpresoraTexto::ReferenciarRS(clsRecordset& vRs) {
  estado_.Registros = &vRs;
  return true;
}

bool clsJqdImpresoraTexto::ComandoEspecialImpresora(int Tipo, const QString& Impresora, int Emulacion) {
  emulaciones_->setEmulacionEnUso(Emulacion);
  QString nombre = Impresora;
  if (!impresora_->AbrirImpresora(nombre)) {
    error_ = impresora_->UltimoError();
    return false;
  }
  QString documento = CadenasImpTexto::texto(kCadenaComandoEspecial);
  bool ok = impresora_->IniciarDocumento(documento);
  if (ok) {
    if (Tipo == kTipoAbrirGaveta) ok = impresora_->EscribirImpresora(emulaciones_->Funcion(kFuncionGaveta, true));
    // A refused write drops the document; its end then answers false too.
    ok = impresora_->CerrarDocumento() && ok;
  }
  // The error is fetched before the printer is closed, so closing cannot replace it.
  if (!ok) error_ = impresora_->UltimoError();
  impresora_->CerrarImpresora();
  return ok;
}

void clsJqdImpresoraTexto::LlenarMatrizEmulacion(QList<QPair<QString, int>>& c) { c = emulaciones_->ListaEmulaciones(); }

void clsJqdImpresoraTexto::VentanaSecuenciasEscape(int EditarValor, bool PuedeEditar) {
  emulaciones_->VentanaEditarEmulacion(EditarValor, true, PuedeEditar);
}

void clsJqdImpresoraTexto::AvisarErrores(bool avisar) {
  // Kept in two places: the template and composition code ask Avisando(), while the raw printer is
  // told directly.
  avisar_ = avisar;
  impresora_->AvisarErrores(avisar);
}

#include "opciones/ImportadorRegDat.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include <utility>

#include "archivos/FileTool.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "eventos/TiposEvento.h"
#include "opciones/OpcionesSistema.h"
#include "registro/AlmacenRegistro.h"
#include "registro/ValorVB.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "texto/Win1252.h"

namespace {
const QString kInicializado = QStringLiteral("Inicializado");

bool entreComillas(const QString& s) {
  return s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'));
}

// Registry scripts name the roots in full; the short forms are what people
// type by hand. The other roots hold nothing of this program.
qint32 raizDeNombre(const QString& nombre) {
  if (nombre.compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0 ||
      nombre.compare(QLatin1String("HKLM"), Qt::CaseInsensitive) == 0)
    return HKEY_LOCAL_MACHINE;
  if (nombre.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) == 0 ||
      nombre.compare(QLatin1String("HKCU"), Qt::CaseInsensitive) == 0)
    return HKEY_CURRENT_USER;
  return 0;
}

bool esCabecera(const QString& linea) {
  return linea.compare(QLatin1String("REGEDIT4"), Qt::CaseInsensitive) == 0 ||
         linea.startsWith(QLatin1String("Windows Registry Editor Version"), Qt::CaseInsensitive);
}

QString textoMotivo(AvisoRegDat::Motivo m) {
  switch (m) {
    case AvisoRegDat::eLineaMalformada: return QStringLiteral("línea no reconocida");
    case AvisoRegDat::eClaveAjena: return QStringLiteral("clave fuera de las claves del programa, no se escribió");
    case AvisoRegDat::eTipoNoAdmitido: return QStringLiteral("tipo de entrada no admitido");
    case AvisoRegDat::eSecretoEnClaro: return QStringLiteral("dato reservado sin cifrar, no se escribió");
    case AvisoRegDat::eEscrituraFallida: return QStringLiteral("no se pudo escribir en el registro");
  }
  return QString();
}
}  // namespace

ImportadorRegDat::ImportadorRegDat(clsZelVuzazir& zel, QString compania, QString producto)
    : zel_(zel), compania_(std::move(compania)), producto_(std::move(producto)) {}

QString ImportadorRegDat::rutaArchivo() const {
  FileTool ft;
  return ft.Ruta_ArchivoDeDatos(0, true, compania_, producto_) + nombreArchivo();
}

QString ImportadorRegDat::decodificar(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    const bool le = static_cast<unsigned char>(bytes.at(0)) == 0xFF;
    QString t;
    t.reserve((bytes.size() - 2) / 2);
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
      const auto a = static_cast<unsigned char>(bytes.at(i));
      const auto b = static_cast<unsigned char>(bytes.at(i + 1));
      t.append(QChar(static_cast<char16_t>(le ? (b << 8 | a) : (a << 8 | b))));
    }
    return t;
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  return Win1252::aTexto(bytes);
}

ImportadorRegDat::Resultado ImportadorRegDat::importarSiCorresponde() {
  const QString clavePrograma = ZelC_FuncionesRegistro::RutaClave(compania_, producto_, QString());
  QVariant hecho;
  zel_.RegTool5_GetKeyValue(HKEY_LOCAL_MACHINE, clavePrograma, kInicializado, hecho, QStringLiteral("0"));
  if (ValorVB::aTexto(hecho).value_or(QString()) == QLatin1String("1")) return Resultado::eYaImportado;

  // Without the file there is nothing to preset; "Inicializado" stays unset
  // so that a file the installer adds later is still applied.
  FileTool ft;
  QByteArray bytes;
  if (!ft.ReadFileToBytes(rutaArchivo(), bytes)) return Resultado::eSinArchivo;

  avisos_.clear();
  const bool completo = aplicar(decodificar(bytes));
  registrarAvisos();
  if (!completo) return Resultado::eInterrumpido;
  if (!zel_.RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, clavePrograma, kInicializado, QStringLiteral("1"), false, REG_SZ))
    return Resultado::eInterrumpido;
  return Resultado::eImportado;
}

bool ImportadorRegDat::esClaveDelPrograma(const QString& ruta) const {
  const QStringList partes = AlmacenRegistro::partes(ruta);
  if (partes.size() < 3) return false;
  for (const QString& p : partes)
    if (p == QLatin1String(".") || p == QLatin1String("..")) return false;
  return partes.at(0).compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0 &&
         partes.at(1).compare(compania_, Qt::CaseInsensitive) == 0 &&
         partes.at(2).compare(producto_, Qt::CaseInsensitive) == 0;
}

bool ImportadorRegDat::aplicar(const QString& texto) {
  static const QRegularExpression kFinDeLinea(QStringLiteral("\r\n|\r|\n"));
  const QStringList lineas = texto.split(kFinDeLinea);

  enum class Clave { eNinguna, eAceptada, eRechazada };
  Clave clave = Clave::eNinguna;
  qint32 raiz = HKEY_LOCAL_MACHINE;
  QString ruta;
  bool continuacion = false;  // a binary value spread over several lines

  for (int i = 0; i < lineas.size(); ++i) {
    const int n = i + 1;
    const QString linea = lineas.at(i).trimmed();
    if (continuacion) {
      continuacion = linea.endsWith(QLatin1Char('\\'));
      continue;
    }
    if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')) || esCabecera(linea)) continue;

    if (linea.startsWith(QLatin1Char('[')) && linea.endsWith(QLatin1Char(']'))) {
      const QString dentro = linea.mid(1, linea.size() - 2).trimmed();
      if (dentro.startsWith(QLatin1Char('-'))) {
        avisar(n, AvisoRegDat::eTipoNoAdmitido, dentro);
        clave = Clave::eRechazada;
        continue;
      }
      const qsizetype barra = dentro.indexOf(QLatin1Char('\\'));
      const QString nombreRaiz = barra < 0 ? dentro : dentro.left(barra);
      const QString resto = barra < 0 ? QString() : dentro.mid(barra + 1);
      const qint32 r = raizDeNombre(nombreRaiz);
      if (r == 0 || !esClaveDelPrograma(resto)) {
        avisar(n, AvisoRegDat::eClaveAjena, dentro);
        clave = Clave::eRechazada;
        continue;
      }
      raiz = r;
      ruta = resto;
      clave = Clave::eAceptada;
      continue;
    }

    const qsizetype igual = linea.indexOf(QLatin1Char('='));
    const QString parteNombre = igual < 0 ? linea : linea.left(igual);
    const QString parteValor = igual < 0 ? QString() : linea.mid(igual + 1);
    const bool valorEntreComillas = entreComillas(parteValor);
    if (!valorEntreComillas && igual >= 0 && parteValor.endsWith(QLatin1Char('\\'))) continuacion = true;

    if (parteNombre == QLatin1String("@")) {
      if (clave != Clave::eRechazada) avisar(n, AvisoRegDat::eTipoNoAdmitido, parteNombre);
      continue;
    }
    if (!entreComillas(parteNombre) || parteNombre.size() == 2) {
      avisar(n, AvisoRegDat::eLineaMalformada, QString());
      continue;
    }
    const QString nombre = parteNombre.mid(1, parteNombre.size() - 2);
    if (clave == Clave::eRechazada) continue;  // reported with its key
    if (clave == Clave::eNinguna) {
      avisar(n, AvisoRegDat::eLineaMalformada, nombre);
      continue;
    }
    if (!valorEntreComillas) {
      const bool otroTipo = parteValor.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive) ||
                            parteValor.startsWith(QLatin1String("hex"), Qt::CaseInsensitive) ||
                            parteValor == QLatin1String("-");
      avisar(n, otroTipo ? AvisoRegDat::eTipoNoAdmitido : AvisoRegDat::eLineaMalformada, nombre);
      continue;
    }
    if (!escribir(n, raiz, ruta, nombre, parteValor.mid(1, parteValor.size() - 2))) return false;
  }
  return true;
}

bool ImportadorRegDat::escribir(int linea, qint32 raiz, const QString& ruta, const QString& nombre, QString valor) {
  const QStringList partes = AlmacenRegistro::partes(ruta);
  const QString seccion = partes.mid(3).join(QLatin1Char('\\'));
  if (raiz == HKEY_LOCAL_MACHINE && !valor.isEmpty() && OpcionesSistema::secretoEn(seccion, nombre)) {
    if (!SecretosInstalacion::esSellado(valor)) {
      // Older installations shipped these in the reversible cipher; they are
      // sealed here so the readable form never reaches the registry.
      QString copia = valor;
      bool exito = false;
      const QString plano = clsEncriptor().Decrypt(copia, exito);
      if (!exito) {
        avisar(linea, AvisoRegDat::eSecretoEnClaro, nombre);
        return true;
      }
      valor = SecretosInstalacion::sellar(plano);
      if (valor.isEmpty()) {
        avisar(linea, AvisoRegDat::eEscrituraFallida, nombre);
        return false;
      }
    }
  }
  if (zel_.RegTool5_UpdateKey(raiz, ruta, nombre, valor, false, REG_SZ)) return true;
  avisar(linea, AvisoRegDat::eEscrituraFallida, nombre);
  return false;
}

void ImportadorRegDat::avisar(int linea, AvisoRegDat::Motivo motivo, const QString& detalle) {
  avisos_.push_back({linea, motivo, detalle});
}

void ImportadorRegDat::registrarAvisos() {
  if (avisos_.empty()) return;
  QString texto = nombreArchivo() + QStringLiteral(": líneas no aplicadas");
  for (const AvisoRegDat& a : avisos_) {
    texto += QStringLiteral("\nlínea %1: %2").arg(a.linea).arg(textoMotivo(a.motivo));
    if (!a.detalle.isEmpty()) texto += QStringLiteral(" (") + a.detalle + QLatin1Char(')');
  }
  zel_.Eventos_RegistrarMensaje(LogWarning, texto);
}

#include "plantillaConexion.h"

#include "EstadoDBCnxManager.h"
#include "NodoXml.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"

namespace {

// A template is written by an installer's tool on another machine, which
// cannot know this installation's key: its passwords come in the system's
// reversible cipher; one sealed here is accepted too.
QString descifrar(const QString& texto) {
  if (SecretosInstalacion::esSellado(texto)) return SecretosInstalacion::abrir(texto).value_or(QString());
  QString t = texto;
  bool ok = false;
  return clsEncriptor().Decrypt(t, ok);
}

}  // namespace

QString plantillaConexion::ArchivoPlantilla() {
  return EstadoDBCnxManager::actual().Conexiones.RutaDB + QStringLiteral("PlantillaConexiones.xml");
}

plantillaConexion::plantillaConexion(bool preguntar) { CargarPlantilla(ArchivoPlantilla(), preguntar); }

plantillaConexion::plantillaConexion(const QString& archivo, bool preguntar) { CargarPlantilla(archivo, preguntar); }

void plantillaConexion::CargarPlantilla(const QString& archivo, bool preguntar) {
  NombreConexion_ = QStringLiteral("(Predeterminado)");
  const auto raiz = NodoXml::leerArchivo(archivo);
  if (!raiz) return;
  cargada_ = true;
  LeerValoresPlantilla(*raiz);
  if (preguntar) RespuestaUsuarioOK();
}

void plantillaConexion::LeerValoresPlantilla(const NodoXml& raiz) {
  auto leer = [&](const QString& clave, auto&& asignar) {
    if (const NodoXml* n = raiz.buscar(clave)) asignar(n->texto);
  };
  leer(QStringLiteral("Opciones/Servidor/RutaServidor"), [&](const QString& t) { ServidorRuta_ = t; });
  leer(QStringLiteral("Opciones/Servidor/NombreDatabase"), [&](const QString& t) { ServidorNombreDatabase_ = t; });
  leer(QStringLiteral("Opciones/Servidor/PermitirCrearDesdeRespaldo"),
       [&](const QString& t) { PermitirCrearDesdeRespaldo_ = t == QStringLiteral("1"); });
  leer(QStringLiteral("Opciones/Servidor/CredencialesAdmin/Usuario"),
       [&](const QString& t) { ServidorCredencialesAdminUsuario_ = t; });
  leer(QStringLiteral("Opciones/Servidor/CredencialesAdmin/Contrasena"),
       [&](const QString& t) { ServidorCredencialesAdminContrasena_ = descifrar(t); });
  ServidorCredencialesAdmin_ = !ServidorCredencialesAdminContrasena_.isEmpty() && !ServidorCredencialesAdminUsuario_.isEmpty();
  leer(QStringLiteral("UsuarioSA"), [&](const QString& t) { UsuarioSAUsuario_ = t; });
  leer(QStringLiteral("ClaveSA"), [&](const QString& t) { UsuarioSAClave_ = descifrar(t); });
  UsuarioSA_ = !UsuarioSAClave_.isEmpty() && !UsuarioSAUsuario_.isEmpty();
  Proveedor_ = -1;
  leer(QStringLiteral("Proveedor"), [&](const QString& t) {
    bool ok = false;
    const int p = t.trimmed().toInt(&ok);
    if (ok) Proveedor_ = (p < 1 || p > 4) ? -1 : p;
  });
  leer(QStringLiteral("Opciones/Servidor/Activo"), [&](const QString& t) {
    ServidorActivo_ = !ServidorNombreDatabase_.isEmpty() && !ServidorRuta_.isEmpty() && t == QStringLiteral("1") && UsuarioSA_;
  });
  leer(QStringLiteral("Opciones/EstacionDeTrabajo/Activo"),
       [&](const QString& t) { EstacionDeTrabajoActiva_ = t == QStringLiteral("1"); });
  leer(QStringLiteral("Opciones/Embebida/Archivo"), [&](const QString& t) {
    // Only a name inside the data folder: the template cannot point the
    // program at a file elsewhere.
    const QString n = t.trimmed();
    const bool simple = !n.isEmpty() && !n.contains(u'/') && !n.contains(u'\\') && n != QStringLiteral(".") &&
                        n != QStringLiteral("..");
    ArchivoEmbebido_ = simple ? n : QString();
  });
}

bool plantillaConexion::RespuestaUsuarioOK() {
  const QString titulo = QStringLiteral("Bienvenido a ") + EstadoDBCnxManager::actual().NombreProducto;
  const QString crear = QStringLiteral("Crear nueva Base de Datos");
  const QString montar = QStringLiteral("Montar un respaldo previamente realizado");
  const QString conectar = QStringLiteral("Conectarse a un servidor existente");
  auto& vuzazir = EstadoDBCnxManager::actual().Vuzazir();
  Modo_ = 0;
  if (ServidorActivo_) {
    if (PermitirCrearDesdeRespaldo_ && EstacionDeTrabajoActiva_) {
      Modo_ = vuzazir.PromptOpciones(3, 1, titulo, crear, montar, conectar);
    } else if (PermitirCrearDesdeRespaldo_) {
      Modo_ = vuzazir.PromptOpciones(2, 1, titulo, crear, montar);
    } else if (EstacionDeTrabajoActiva_) {
      const int r = vuzazir.PromptOpciones(2, 1, titulo, crear, conectar);
      Modo_ = r == 2 ? 3 : r;
    } else {
      Modo_ = 1;
    }
  } else if (EstacionDeTrabajoActiva_) {
    Modo_ = 3;
  }
  return Modo_ > 0;
}

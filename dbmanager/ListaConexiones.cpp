/*
 * Loads the connection list from its XML file, picks the connection to work on and writes the list
 * back. CargarConexiones must run first, because it sets the paths that GuardarConexiones writes
 * to. Each entry carries its string twice: CadenaConexion, with the passwords opened for use, and
 * CadenaConexionGuardada, with them sealed for the file. Loading fills the first from the second,
 * and saving fills the second from the first. Code that edits Lista must also set
 * ConexionesModificadas, or the save writes nothing.
 */
#include "ListaConexiones.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QVariant>
#include <QXmlStreamWriter>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "ISelectorConexion.h"
#include "NodoXml.h"
#include "RegistroDBCnxManager.h"
#include "archivos/FileTool.h"
#include "cifrado/SecretosInstalacion.h"
#include "clsZelVuzazir.h"
#include "CadenaConexion.h"
#include "entorno/EntornoVelmora.h"
#include "mensajes/ServicioMensajes.h"
#include "plantillaConexion.h"

namespace {

const QString kArchivo = QStringLiteral("Conexiones.dat");
// Sealing and opening both go through this list; a password under a key not named here would reach
// the file in the clear.
const QString kClavesSecretas[] = {QStringLiteral("Password"), QStringLiteral("Pwd")};

QString sellarSecretos(const QString& cadena) {
  CadenaConexion c = CadenaConexion::leer(cadena);
  // An absent or empty password is skipped, so a connection without one gets no sealed value.
  for (const QString& k : kClavesSecretas)
    if (c.contiene(k) && !c.valor(k).isEmpty()) c.establecer(k, SecretosInstalacion::sellar(c.valor(k)));
  return c.texto();
}

// A password sealed on another machine cannot be opened here: the
// connection keeps everything else and asks the server without it.
QString abrirSecretos(const QString& guardada, const QString& nombre) {
  CadenaConexion c = CadenaConexion::leer(guardada);
  for (const QString& k : kClavesSecretas) {
    // A password that is not sealed, say one typed into the file by hand, is used as it stands and
    // gets sealed at the next save that writes.
    if (!c.contiene(k) || !SecretosInstalacion::esSellado(c.valor(k))) continue;
    if (const auto abierto = SecretosInstalacion::abrir(c.valor(k))) {
      c.establecer(k, *abierto);
    } else {
      c.quitar(k);
      RegistroDBCnxManager::RegistrarError(
          QStringLiteral("La contraseña de la conexión \"%1\" no se pudo descifrar en este equipo").arg(nombre),
          QString(), false);
    }
  }
  return c.texto();
}

}  // namespace

bool ListaConexiones::CargarConexiones(const QString& NombreCompania, const QString& NombreProducto,
                                       const QString& NombreDB) {
  // The list and its flags are cleared before the names are checked, so a call with an empty name
  // leaves an empty list and not the former one.
  Lista.clear();
  ConexionesModificadas = false;
  ArchivoDanado = false;
  ErrorArchivo.clear();
  PrimerInicio = false;
  if (NombreProducto.isEmpty() || NombreCompania.isEmpty()) return false;

  const FileTool ft;
  RutaDatos = ft.Ruta_ArchivoDeDatos(0, true, NombreCompania, NombreProducto);
  RutaDB = NombreDB.isEmpty() ? RutaDatos
                              : ft.Ruta_CalificarRuta(ft.Ruta_ArchivoDeDatos(0, true, NombreCompania,
                                                                             QStringLiteral("DB")) +
                                                      NombreDB);
  {
    // RutaBaseEmbebida has to be known before the file is looked for: CrearConexionInicial makes
    // no connection when it is empty.
    const plantillaConexion plantilla(RutaDB + QStringLiteral("PlantillaConexiones.xml"), false);
    RutaBaseEmbebida = plantilla.ArchivoEmbebido().isEmpty() ? QString() : RutaDatos + plantilla.ArchivoEmbebido();
  }

  // The file in RutaDatos wins; the one in RutaDB is taken only when NombreDB was given and the
  // first does not exist. Later saves go to the file chosen here.
  ArchivoConexiones = RutaDatos + kArchivo;
  if (!QFileInfo::exists(ArchivoConexiones) && !NombreDB.isEmpty() && QFileInfo::exists(RutaDB + kArchivo))
    ArchivoConexiones = RutaDB + kArchivo;
  if (!QFileInfo::exists(ArchivoConexiones)) {
    ArchivoConexiones = RutaDatos + kArchivo;
    CrearConexionInicial();
    return false;
  }

  const auto raiz = NodoXml::leerArchivo(ArchivoConexiones, &ErrorArchivo);
  if (!raiz) {
    // Never replaced by a fresh list: the connections it holds would be
    // lost with it.
    ArchivoDanado = true;
    const QString texto = CadenasDBCnxManager::texto(36900) + QStringLiteral("\r\n") + ArchivoConexiones +
                          QStringLiteral("\r\n") + ErrorArchivo;
    RegistroDBCnxManager::RegistrarError(texto, QString(), false);
    ServicioMensajes::MsgBox(texto, vb::Exclamation, NombreProducto);
    return false;
  }
  // Loading ends at the first id not found: with ids 1, 2 and 4 in the file, two connections are
  // read and 4 is ignored.
  for (int id = 1; id <= kMaximo; ++id)
    if (!LeerConexion(*raiz, id)) break;
  return false;
}

// Finds the element by its id and not by its place, so the file's order does not matter; of two
// elements with the same id the first counts.
bool ListaConexiones::LeerConexion(const NodoXml& raiz, int id) {
  const QString buscado = QString::number(id);
  for (const NodoXml& e : raiz.hijos) {
    if (e.atributo(QStringLiteral("id")) != buscado) continue;
    typeConexion c;
    c.Nombre = e.atributo(QStringLiteral("Nombre"));
    c.CadenaConexionGuardada = e.atributo(QStringLiteral("CadenaConexion"));
    c.CadenaConexion = c.CadenaConexionGuardada.isEmpty() ? QString() : abrirSecretos(c.CadenaConexionGuardada, c.Nombre);
    c.CatalogoGuardado = e.atributo(QStringLiteral("Catalogo"));
    c.Catalogo = c.CatalogoGuardado;
    c.OptimizarConexionRemota = e.atributo(QStringLiteral("OptimizarConexionRemota")) == QStringLiteral("1");
    // Valida says only that there is a connection string; nothing is opened to find out whether it
    // works.
    c.Valida = !c.CadenaConexion.isEmpty();
    Lista.append(c);
    return true;
  }
  return false;
}

void ListaConexiones::CrearConexionInicial() {
  const plantillaConexion plantilla(RutaDB + QStringLiteral("PlantillaConexiones.xml"), false);
  // A template that prepares a server leaves the first connection to the
  // connection wizard.
  if (plantilla.ServidorActivo() || plantilla.EstacionDeTrabajoActiva() || RutaBaseEmbebida.isEmpty()) return;
  // QSaveFile does not create folders, so this one has to exist before the save below.
  EntornoVelmora::asegurarCarpeta(RutaDatos);
  CadenaConexion cadena;
  cadena.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
  cadena.establecer(QStringLiteral("Data Source"), RutaBaseEmbebida);
  typeConexion c;
  c.Nombre = plantilla.NombreConexion();
  c.CadenaConexion = cadena.texto();
  c.CadenaConexionGuardada = c.CadenaConexion;
  c.Valida = true;
  Lista = {c};
  PrimerInicio = true;
  // Without this flag GuardarConexiones would return at once and the new list would never reach
  // the disk.
  ConexionesModificadas = true;
  GuardarConexiones();
}

bool ListaConexiones::escribir(const QString& ruta, QString* error) const {
  // QSaveFile fills a temporary file that takes the place of the old one only in commit, so a
  // return before that leaves the old file whole.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) {
    *error = f.errorString();
    return false;
  }
  QXmlStreamWriter xml(&f);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("Conexiones"));
  xml.writeAttribute(QStringLiteral("version"), VersionArchivo());
  xml.writeAttribute(QStringLiteral("cantidad"), QString::number(CantidadConexiones()));
  for (int i = 0; i < CantidadConexiones(); ++i) {
    const typeConexion& c = Lista[i];
    xml.writeStartElement(QStringLiteral("conexion"));
    // Ids are given anew from the position, 1 for Lista[0], which leaves no gap for the next load
    // to stop at.
    xml.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
    xml.writeAttribute(QStringLiteral("Nombre"), c.Nombre);
    xml.writeAttribute(QStringLiteral("CadenaConexion"), c.CadenaConexionGuardada);
    xml.writeAttribute(QStringLiteral("Catalogo"), c.CatalogoGuardado);
    xml.writeAttribute(QStringLiteral("OptimizarConexionRemota"), c.OptimizarConexionRemota ? QStringLiteral("1")
                                                                                            : QStringLiteral("0"));
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  if (xml.hasError() || !f.commit()) {
    *error = f.errorString();
    return false;
  }
  return true;
}

bool ListaConexiones::GuardarConexiones() {
  if (!ConexionesModificadas) return true;
  while (Lista.size() > kMaximo) Lista.removeLast();
  // escribir puts only the Guardada fields in the file, so they are refreshed from the working
  // values first; skipping this would lose the edits.
  for (typeConexion& c : Lista) {
    c.CadenaConexionGuardada = sellarSecretos(c.CadenaConexion);
    c.CatalogoGuardado = c.Catalogo;
  }
  QString error;
  if (!escribir(ArchivoConexiones, &error)) {
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(36549) + QStringLiteral("\r\n") + ArchivoConexiones,
                             vb::Critical, EstadoDBCnxManager::actual().NombreProducto);
    // ConexionesModificadas stays true here, so a later call tries the write again.
    return false;
  }
  // The copy is written after the main file, and its failure does not change the answer: the list
  // already counts as saved.
  const QString copia = RutaCopiaPreConfig();
  if (!copia.isEmpty()) escribir(copia, &error);
  ConexionesModificadas = false;
  return true;
}

// The folder is the installation path, then NombreProducto with "_PreConfig" added. The answer is
// empty, and no copy is made, when the installation path cannot be read, its folder does not exist
// or the subfolder cannot be created.
QString ListaConexiones::RutaCopiaPreConfig() const {
  auto& estado = EstadoDBCnxManager::actual();
  QVariant valor;
  if (!estado.Vuzazir().Registro_GetValor(QStringLiteral("Variables"), QStringLiteral("Ruta Instalación"), valor,
                                          eCadena, QString()))
    return QString();
  const QString instalacion = valor.toString();
  const FileTool ft;
  if (instalacion.isEmpty() || !ft.FolderExist(instalacion)) return QString();
  const QString carpeta = ft.Ruta_CalificarRuta(ft.Ruta_CalificarRuta(instalacion) + estado.NombreProducto +
                                                QStringLiteral("_PreConfig"));
  EntornoVelmora::asegurarCarpeta(carpeta);
  if (!ft.FolderExist(carpeta)) return QString();
  return carpeta + QStringLiteral("ConexionesVelmoraSystems.dat");
}

// An empty list returns false and leaves the output parameters untouched. A single connection or a
// web start takes the first entry without asking. With three connections and ObligarPuntero 2, the
// position is 2 and the values come from Lista[1].
bool ListaConexiones::ObtenerConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo,
                                            bool& OptimizarConexionRemota, bool IniciaComoVelmoraWeb,
                                            int ObligarPuntero, int& PunteroResultanteConexion) {
  if (CantidadConexiones() == 0) return false;
  int posicion = 1;
  if (CantidadConexiones() > 1 && !IniciaComoVelmoraWeb) posicion = SeleccionarConexion(ObligarPuntero);
  // The position may come from an installed window, so one outside 1..n falls back to the first
  // and the index below stays within the list.
  if (posicion < 1 || posicion > CantidadConexiones()) posicion = 1;
  const typeConexion& c = Lista[posicion - 1];
  Nombre = c.Nombre;
  Cadena = c.CadenaConexion;
  Catalogo = c.Catalogo;
  OptimizarConexionRemota = c.OptimizarConexionRemota;
  PunteroResultanteConexion = posicion;
  return true;
}

// A forced position outside the list, such as 0, counts as no order, and the choice passes to the
// unattended rule or the window.
int ListaConexiones::SeleccionarConexion(int ObligarPuntero) const {
  if (ObligarPuntero >= 1 && ObligarPuntero <= CantidadConexiones()) return ObligarPuntero;
  // Unattended runs never wait for a person: the first entry, as the
  // window would preselect it.
  if (ServicioMensajes::desatendido()) return 1;
  return Servicio<ISelectorConexion>()->Seleccionar(LlenarListaConexiones(), 1);
}

// The names keep the order of Lista, because the selector answers with a position among them.
QStringList ListaConexiones::LlenarListaConexiones() const {
  QStringList nombres;
  for (const typeConexion& c : Lista) nombres << c.Nombre;
  return nombres;
}

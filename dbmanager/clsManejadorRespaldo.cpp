#include "clsManejadorRespaldo.h"

clsManejadorRespaldo::clsManejadorRespaldo() = default;
clsManejadorRespaldo::~clsManejadorRespaldo() = default;

void clsManejadorRespaldo::DatosCompania(const QString&, const QString&) {}
bool clsManejadorRespaldo::SetCadenaConexion(const QString& Cadena, const QString& Catalogo) {
  cadena_ = Cadena;
  catalogo_ = Catalogo;
  return false;
}
bool clsManejadorRespaldo::Implementado() { return false; }
bool clsManejadorRespaldo::RequiereReiniciarParaBackup() { return !utilizable_; }
void clsManejadorRespaldo::SetPermisos(bool Respaldo, bool Restaurar) {
  permisoRespaldo_ = Respaldo;
  permisoRestauracion_ = Restaurar;
}
bool clsManejadorRespaldo::VentanaRespaldoDB(const QString&, bool) { return false; }
void clsManejadorRespaldo::TipoRespaldoAutomatico(int v) {
  if (v == tRespaldo || v == tRestauracion) tipoAutomatico_ = v;
}
bool clsManejadorRespaldo::Respaldar(const QString&) { return false; }
bool clsManejadorRespaldo::Restaurar(const QString&) { return false; }
void clsManejadorRespaldo::Password(const QString& v) { password_ = v.toLower(); }
QString clsManejadorRespaldo::RutaRespaldo() const { return CarpetaRespaldosPredeterminada(); }
void clsManejadorRespaldo::RutaRespaldo(const QString&) {}
QString clsManejadorRespaldo::NombreArchivoRespaldo(const QDateTime&) const { return QString(); }
QString clsManejadorRespaldo::TextoInformacion(const QDateTime&) const { return QString(); }
QString clsManejadorRespaldo::CarpetaRespaldosPredeterminada() { return QString(); }
bool clsManejadorRespaldo::ProbarConexion() { return false; }
bool clsManejadorRespaldo::AvisarNoImplementado() { return false; }
bool clsManejadorRespaldo::falla(const QString& texto) {
  ultimoError_ = texto;
  return false;
}
void clsManejadorRespaldo::avisar(const QString&, int, bool) const {}

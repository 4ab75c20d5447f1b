#include "opos/CodigosOPOS.h"

namespace {

struct Fila {
  int codigo;
  const char16_t* texto;
  bool registrar;
};

constexpr Fila kTabla[] = {
    {CodigosOPOS::kExito, u"OK", false},
    {CodigosOPOS::kCerrado, u"Dispositivo Cerrado", false},
    {CodigosOPOS::kReservado, u"Dispositivo ya Reservado por otro proceso", false},
    {CodigosOPOS::kNoReservado, u"Dispositivo aun no reservado", false},
    {CodigosOPOS::kSinServicio,
     u"El objeto de control no se puede comunicar con el servicio o driver del fabricante", true},
    {CodigosOPOS::kDeshabilitado, u"El dispositivo aun no fue habilitado", false},
    {CodigosOPOS::kIlegal, u"Parámetro inválido en el método realizado", false},
    {CodigosOPOS::kSinHardware, u"No se detectó hardware", true},
    {CodigosOPOS::kDesconectado, u"El dispositivo no está conectado al PC", true},
    {CodigosOPOS::kNoExiste, u"No se encuentra el dispositivo bajo el identificador suministrado.", true},
    {CodigosOPOS::kExiste, u"El dispositivo existe bajo el identificador suministrado.", false},
    {CodigosOPOS::kFalla, u"Error general del dispositivo (OPOS_E_FAILURE)", true},
    {CodigosOPOS::kTiempoAgotado, u"Tiempo de espera agotado al reservar el dispositivo", true},
    {CodigosOPOS::kOcupado, u"Dispositivo Ocupado", true},
};

const Fila* buscar(int codigo) {
  for (const Fila& f : kTabla)
    if (f.codigo == codigo) return &f;
  return nullptr;
}

}  // namespace

QString CodigosOPOS::Texto(int codigo) {
  const Fila* f = buscar(codigo);
  return f ? QString::fromUtf16(f->texto) : QStringLiteral("Error ") + QString::number(codigo);
}

bool CodigosOPOS::SeRegistra(int codigo) {
  const Fila* f = buscar(codigo);
  return f ? f->registrar : true;
}

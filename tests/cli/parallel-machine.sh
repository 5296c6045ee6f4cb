#!/bin/sh
# A stand-in for ssh, for GNU parallel's --ssh: runs the command on this
# computer as another "machine" would: in a folder of its own, with an
# environment of its own (HOME there, no display), the program on PATH.
#   parallel-machine.sh [ssh options] HOST COMMAND...
# PARALLEL_MACHINES: the folder under which each machine gets HOST/;
# PARALLEL_MACHINE_PROGRAM: the folder that holds reelshift-cli.
set -eu
while [ $# -gt 0 ]; do
    case "$1" in
        -[bcDEeFIiJLlmOopQRSWw]) shift 2 ;; # ssh's options with a value
        -*) shift ;;
        *) break ;;
    esac
done
host=$1
shift
[ "${1:-}" != "--" ] || shift
home="$PARALLEL_MACHINES/$host"
mkdir -p "$home"
printf '%s\n' "$host" >>"$PARALLEL_MACHINES/connections.log"
cd "$home"
# As ssh does: the words joined by blanks, run by the login shell.
exec env -i HOME="$home" SHELL=/bin/sh PATH="$PARALLEL_MACHINE_PROGRAM:/usr/bin:/bin" LANG=C.UTF-8 \
    PARALLEL_MACHINE="$host" /bin/sh -c "$*"
